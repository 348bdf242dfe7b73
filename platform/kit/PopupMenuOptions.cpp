/*
 * Gives each popup-menu option its starting value: the four display options on, full menus and
 * work-area keeping off, roll-and-stretch as animation.
 */
#include "PopupMenuOptions.h"

// The kit's defaults before a program sets them.
bool CExtPopupMenuWnd::g_bMenuWithShadows = true;
bool CExtPopupMenuWnd::g_bMenuHighlightRarely = true;
bool CExtPopupMenuWnd::g_bMenuShowTips = true;
bool CExtPopupMenuWnd::g_bMenuExpandAnimation = true;
int CExtPopupMenuWnd::g_nDefaultAnimationType = CExtPopupMenuWnd::animationRollAndStretch;
bool CExtPopupMenuWnd::g_bAlwaysFullMenus = false;
bool CExtPopupMenuWnd::g_bKeepInsideWorkArea = false;
