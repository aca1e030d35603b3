// The program's version: the version resource, the About box (which reads
// it from that resource) and the update request all take it from here.
// Plain #defines only: the resource compiler reads this file too.
#pragma once

#define QM_VERSION_TEXT "1.84a"
#define QM_VERSION_NUMBERS 1, 84, 0, 0
#define QM_PRODUCT_NAME "Quillmere"
#define QM_MAKER_NAME "Harvelin"
