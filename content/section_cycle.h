// Where Next and Previous go: a book's first sections go in pairs (a
// portion above, its haftarah below), the rest one at a time, each run
// round within itself.
#pragma once

// The section that step (+1 Next, -1 Previous) brings above from current in
// a book of count sections whose first `paired` go in pairs. With paired
// equal to count the whole book goes in pairs as before: past the end to
// the first, before the first to the last pair's (LastPairSection).
int SteppedSection(int current, int step, int count, int paired);
