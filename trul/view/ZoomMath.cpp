// Conversions between image pixels and screen pixels at the current zoom. Every division truncates toward zero.
#include "Display.h"

#include "TrulResource.h"

int DibToScreen(int x)
{
    if (g_nZoomCommand == ID_ZOOM_100) return x;
    return x * g_nZoomNumerator / g_nZoomDenominator;
}

int ScreenToDib(int x)
{
    if (g_nZoomCommand == ID_ZOOM_100) return x;
    return x * g_nZoomDenominator / g_nZoomNumerator;
}

int RoundToDenominator(int x)
{
    return g_nZoomDenominator * (x / g_nZoomDenominator);
}

int RoundToNumerator(int x)
{
    return g_nZoomNumerator * (x / g_nZoomNumerator);
}

// x moved towards end so that its distance from end is a whole number of zoom numerators.
int RoundFromEnd(int x, int end)
{
    return end - g_nZoomNumerator * ((end - x) / g_nZoomNumerator);
}
