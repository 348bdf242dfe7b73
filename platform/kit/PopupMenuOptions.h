// The kit's popup-menu options, process-wide, read by the kit's menus when they open.
#pragma once

class CExtPopupMenuWnd {
public:
    enum { animationNone = 0, animationRollAndStretch = 5 };

    static bool g_bMenuWithShadows;      // "Display menus with shadows"
    static bool g_bMenuHighlightRarely;  // "Highlight rarely used menu items"
    static bool g_bMenuShowTips;         // "Show screen tips on menus"
    static bool g_bMenuExpandAnimation;  // "Animate menu when expanding"
    static int g_nDefaultAnimationType;  // "Menu animations:"
    static bool g_bAlwaysFullMenus;      // "Always show full menus"
    static bool g_bKeepInsideWorkArea;   // popups and tips stay inside their monitor's work area
};
