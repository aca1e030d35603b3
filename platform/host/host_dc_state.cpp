#include "host_gdi_objects.h"

// The DC's colours and background mode; each setter returns what it replaced.

static HostDc* DcOf(HDC dc)
{
    HostObject* o = HostLookup(dc, HOST_OBJECT_DC);
    return o != nullptr ? &o->dc : nullptr;
}

// One getter and one setter for every field, so that each API below is a line.
template <typename T>
static T DcField(HDC dc, T HostDc::*field, T failure)
{
    HostDc* d = DcOf(dc);
    return d != nullptr ? d->*field : failure;
}

template <typename T>
static T SwapDcField(HDC dc, T HostDc::*field, T value, T failure)
{
    HostDc* d = DcOf(dc);
    if (d == nullptr)
        return failure;
    const T previous = d->*field;
    d->*field = value;
    return previous;
}

COLORREF GetTextColor(HDC dc) { return DcField(dc, &HostDc::textColour, CLR_INVALID); }
COLORREF SetTextColor(HDC dc, COLORREF colour) { return SwapDcField(dc, &HostDc::textColour, colour, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return DcField(dc, &HostDc::backColour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return SwapDcField(dc, &HostDc::backColour, colour, CLR_INVALID); }
int GetBkMode(HDC dc) { return DcField(dc, &HostDc::backMode, 0); }

int SetBkMode(HDC dc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return SwapDcField(dc, &HostDc::backMode, mode, 0);
}
