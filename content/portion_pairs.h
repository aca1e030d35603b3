// A book of the weekly portions pairs each portion with its haftarah:
// portion n (counted from 1) is section 2n - 1, its haftarah section 2n.
#pragma once

constexpr int PortionSection(int portion)
{
    return 2 * portion - 1;
}

constexpr int PortionHaftarahSection(int portion)
{
    return 2 * portion;
}

// The portion of a section of the pairs, its Torah reading's or its haftarah's.
constexpr int PortionOfSection(int section)
{
    return (section + 1) / 2;
}
