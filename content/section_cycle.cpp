/*
 * Chooses the section shown above after Next or Previous. Paired sections step by two and wrap
 * within the paired run, and later sections step by one and wrap within theirs.
 */
#include "section_cycle.h"

#include "section_loader.h"

int SteppedSection(int current, int step, int count, int paired)
{
    if (paired >= count || paired < 2 || current < 1 || current > count) {
        const int n = current + 2 * step;
        if (n > count)
            return 1;
        return n < 1 ? LastPairSection(count) : n;
    }
    // With paired 4, Next from 3 gives 5, which wraps to 1, and Previous from 1 gives -1, which
    // wraps to 3.
    if (current <= paired) {
        // An even paired run keeps a haftarah above a haftarah.
        int n = current + 2 * step;
        if (n > paired)
            n -= paired;
        else if (n < 1)
            n += paired;
        return n;
    }
    // Past count wraps to paired + 1, and a step back into the pairs wraps to count.
    const int n = current + step;
    if (n > count)
        return paired + 1;
    return n <= paired ? count : n;
}
