// The reading library's book names as the book's tables write them.
export const BOOKS = {
  Genesis: 'Gen', Exodus: 'Exod', Leviticus: 'Lev', Numbers: 'Num', Deuteronomy: 'Deut',
  Joshua: 'Josh', Judges: 'Judg', 'I Samuel': '1Sam', 'II Samuel': '2Sam', 'I Kings': '1Kgs',
  'II Kings': '2Kgs', Isaiah: 'Isa', Jeremiah: 'Jer', Ezekiel: 'Ezek', Hosea: 'Hos', Joel: 'Joel',
  Amos: 'Amos', Obadiah: 'Obad', Jonah: 'Jonah', Micah: 'Mic', Nachum: 'Nah', Habakkuk: 'Hab',
  Zephaniah: 'Zeph', Haggai: 'Hag', Zechariah: 'Zech', Malachi: 'Mal',
  Esther: 'Esth', 'Song of Songs': 'Song', Ruth: 'Ruth', Lamentations: 'Lam', Ecclesiastes: 'Eccl',
};

// A day's name as the book's titles carry it: points and accents go, maqaf
// stays, geresh and gershayim become the apostrophe and quotation mark.
export const unpointed = (he) =>
  he.replace(/[\u0591-\u05BD\u05BF-\u05C7]/g, '').replace(/\u05F3/g, "'").replace(/\u05F4/g, '"');
