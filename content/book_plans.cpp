/*
 * Checks and reads the book's compressed plans resource. OpenBookPlans takes the buffer and reads
 * the two counts. It then checks the offset table, each plan with its name and parts, and each
 * layer, decoding the layer's entries with the same ReadPlansEntry and ReadPlanNumber that callers
 * use. On any failure it frees the buffer. Once accepted, the BookPlans owns the buffer until
 * FreeBookPlans frees and empties it.
 */
#include "book_plans.h"

#include <stdlib.h>
#include <string.h>

#include "section_loader.h"

unsigned PlansWord(const BookPlans& plans, unsigned offset)
{
    return ((unsigned)plans.data[offset] << 8) | plans.data[offset + 1];
}

unsigned PlanOffset(const BookPlans& plans, int plan)
{
    if (plans.data == nullptr || plan < 1 || plan > plans.planCount)
        return 0;
    // Plan n's offset is the (n - 1)th word after the header, and the layers' offsets follow all
    // of the plans'.
    return PlansWord(plans, PLANS_HEADER_BYTES + 2u * (unsigned)(plan - 1));
}

unsigned LayerOffset(const BookPlans& plans, int layer)
{
    if (plans.data == nullptr || layer < 0 || layer >= plans.layerCount)
        return 0;
    return PlansWord(plans, PLANS_HEADER_BYTES + 2u * (unsigned)(plans.planCount + layer));
}

unsigned ReadPlansEntry(const BookPlans& p, unsigned at, int* day, unsigned* count)
{
    // There must be room for at least a one-byte step and the count byte; a two-byte step is
    // checked again for the count below.
    if (at + 2 > p.size)
        return 0;
    unsigned step = p.data[at++];
    // For example, the bytes 0x81 0x05 give a step of (1 << 8) | 5 = 261 days.
    if (step & 0x80)
        step = ((step & 0x7F) << 8) | p.data[at++];
    *day += (int)step;
    if (at + 1 > p.size)
        return 0;
    *count = p.data[at++];
    return at;
}

unsigned ReadPlanNumber(const BookPlans& p, unsigned at, int* number)
{
    if (at + 1 > p.size)
        return 0;
    const unsigned first = p.data[at++];
    if ((first & 0x80) == 0) {
        *number += (int)first - 64;
        return at;
    }
    if (at + 1 > p.size)
        return 0;
    *number = (int)(((first & 0x7F) << 8) | p.data[at]);
    return at + 1;
}

// Whether a part's record lies inside the data.
static bool PartFits(const BookPlans& p, unsigned at)
{
    // The span count at at + 2 is read only once the fixed bytes are known to fit, because &&
    // stops at the first false test.
    return at >= PLANS_HEADER_BYTES && at + PLAN_PART_FIXED_BYTES <= p.size
           && at + PLAN_PART_FIXED_BYTES + PLAN_SPAN_BYTES * (unsigned)p.data[at + 2] <= p.size;
}

// Whether a plan's record, its name and its parts lie inside the data.
static bool PlanFits(const BookPlans& p, unsigned at)
{
    if (at < PLANS_HEADER_BYTES || at + PLAN_FIXED_BYTES > p.size)
        return false;
    const unsigned name = PlansWord(p, at + 1);
    // The name must start inside the data and have a zero before the data's end.
    if (name == 0 || name >= p.size || memchr(p.data + name, 0, p.size - name) == nullptr)
        return false;
    const unsigned parts = p.data[at + 3];
    if (at + PLAN_FIXED_BYTES + 2 * parts > p.size)
        return false;
    for (unsigned n = 0; n < parts; n++)
        if (!PartFits(p, PlansWord(p, at + PLAN_FIXED_BYTES + 2 * n)))
            return false;
    return true;
}

// Whether a layer's entries lie inside the data and name only plans there are.
static bool LayerFits(const BookPlans& p, unsigned at)
{
    if (at < PLANS_HEADER_BYTES || at + PLANS_LAYER_FIXED_BYTES > p.size)
        return false;
    const unsigned entries = PlansWord(p, at + 6);
    at += PLANS_LAYER_FIXED_BYTES;
    // Both start from 0 afresh in each layer, matching the format's steps.
    int day = 0, plan = 0;
    for (unsigned n = 0; n < entries; n++) {
        unsigned count = 0;
        at = ReadPlansEntry(p, at, &day, &count);
        for (unsigned k = 0; k < count && at != 0; k++) {
            at = ReadPlanNumber(p, at, &plan);
            if (plan < 1 || plan > p.planCount)
                return false;
        }
        // This catches a failed number read. It also catches a failed entry read, which leaves
        // count at 0 and so skips the inner loop.
        if (at == 0)
            return false;
    }
    return true;
}

bool OpenBookPlans(BYTE* data, unsigned size, BookPlans* plans)
{
    *plans = BookPlans{nullptr, 0, 0, 0};
    if (data == nullptr)
        return false;
    BookPlans p = {data, size, 0, 0};
    bool ok = p.size >= PLANS_HEADER_BYTES;
    if (ok) {
        p.planCount = (int)PlansWord(p, 0);
        p.layerCount = (int)PlansWord(p, 2);
        // Each count is at most 0xFFFF, so 4 + 2 * (sum) stays far below the unsigned limit and
        // cannot wrap.
        ok = PLANS_HEADER_BYTES + 2u * (unsigned)(p.planCount + p.layerCount) <= p.size;
    }
    for (int n = 1; ok && n <= p.planCount; n++)
        ok = PlanFits(p, PlanOffset(p, n));
    for (int n = 0; ok && n < p.layerCount; n++)
        ok = LayerFits(p, LayerOffset(p, n));
    if (!ok) {
        free(data);
        return false;
    }
    *plans = p;
    return true;
}

bool LoadBookPlans(BookPlans* plans)
{
    unsigned size = 0;
    int error = 0;
    BYTE* data = LoadCompressedResource(BOOK_PLANS_RESOURCE, &size, &error);
    return OpenBookPlans(data, size, plans);
}

void FreeBookPlans(BookPlans* plans)
{
    free(plans->data);
    *plans = BookPlans{nullptr, 0, 0, 0};
}
