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
    return PlansWord(plans, PLANS_HEADER_BYTES + 2u * (unsigned)(plan - 1));
}

unsigned LayerOffset(const BookPlans& plans, int layer)
{
    if (plans.data == nullptr || layer < 0 || layer >= plans.layerCount)
        return 0;
    return PlansWord(plans, PLANS_HEADER_BYTES + 2u * (unsigned)(plans.planCount + layer));
}

// The end of a plan's record when it and its name lie inside the data, else 0.
static unsigned PlanEnd(const BookPlans& p, unsigned at)
{
    if (at < PLANS_HEADER_BYTES || at + PLAN_FIXED_BYTES > p.size)
        return 0;
    const unsigned name = PlansWord(p, at + 1);
    if (name == 0 || name >= p.size || memchr(p.data + name, 0, p.size - name) == nullptr)
        return 0;
    const unsigned parts = p.data[at + 3];
    at += PLAN_FIXED_BYTES;
    for (unsigned n = 0; n < parts; n++) {
        if (at + PLAN_PART_FIXED_BYTES > p.size)
            return 0;
        at += PLAN_PART_FIXED_BYTES + PLAN_SPAN_BYTES * (unsigned)p.data[at + 2];
        if (at > p.size)
            return 0;
    }
    return at;
}

// Whether a layer's entries lie inside the data and name only plans there are.
static bool LayerFits(const BookPlans& p, unsigned at)
{
    if (at < PLANS_HEADER_BYTES || at + PLANS_LAYER_FIXED_BYTES > p.size)
        return false;
    const unsigned entries = PlansWord(p, at + 6);
    at += PLANS_LAYER_FIXED_BYTES;
    for (unsigned n = 0; n < entries; n++) {
        if (at + PLANS_ENTRY_FIXED_BYTES > p.size)
            return false;
        const unsigned count = p.data[at + 2];
        at += PLANS_ENTRY_FIXED_BYTES;
        if (at + 2 * count > p.size)
            return false;
        for (unsigned k = 0; k < count; k++, at += 2) {
            const unsigned plan = PlansWord(p, at);
            if (plan < 1 || plan > (unsigned)p.planCount)
                return false;
        }
    }
    return true;
}

bool LoadBookPlans(BookPlans* plans)
{
    *plans = BookPlans{nullptr, 0, 0, 0};
    unsigned size = 0;
    int error = 0;
    BYTE* data = LoadCompressedResource(BOOK_PLANS_RESOURCE, &size, &error);
    if (data == nullptr)
        return false;
    BookPlans p = {data, size, 0, 0};
    bool ok = p.size >= PLANS_HEADER_BYTES;
    if (ok) {
        p.planCount = (int)PlansWord(p, 0);
        p.layerCount = (int)PlansWord(p, 2);
        ok = PLANS_HEADER_BYTES + 2u * (unsigned)(p.planCount + p.layerCount) <= p.size;
    }
    for (int n = 1; ok && n <= p.planCount; n++)
        ok = PlanEnd(p, PlanOffset(p, n)) != 0;
    for (int n = 0; ok && n < p.layerCount; n++)
        ok = LayerFits(p, LayerOffset(p, n));
    if (!ok) {
        free(data);
        return false;
    }
    *plans = p;
    return true;
}

void FreeBookPlans(BookPlans* plans)
{
    free(plans->data);
    *plans = BookPlans{nullptr, 0, 0, 0};
}
