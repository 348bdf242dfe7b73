// Resource ids of Trul: the frame's resource 128 (menu, icon, accelerators, document string), the about box and
// every menu command. Shared by the resource script and the code.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_VERSION 1005
#define IDC_ABOUT_NOTICE 1006

// Status-bar indicator of pane 1 (the sheet thickness); its string sizes the pane.
#define ID_INDICATOR_PANE1 59145

// "&Trueline" menu: the confidence tests.
#define ID_RUN_COMPLETE_TEST 32771
#define ID_RUN_OMR_TEST 32772
#define ID_RUN_IMAGE_TEST 32773
#define ID_RUN_IR_ONLY_TEST 32820
#define ID_RUN_RED_ONLY_TEST 32821

// "&Display" menu.
#define ID_SHOW_BUFFER1 32774
#define ID_SHOW_BUFFER2 32775

// "&Pixel Peek" menu.
#define ID_PIXEL_PEEK_OPEN 32776
#define ID_PIXEL_PEEK_CLOSE 32777
#define ID_PIXEL_PEEK_HEX 32778
#define ID_PIXEL_PEEK_DEC 32779

// "&Zoom" menu: 20% to 500%, one id per zoom level in table order.
#define ID_ZOOM_20 32780
#define ID_ZOOM_25 32781
#define ID_ZOOM_50 32782
#define ID_ZOOM_75 32783
#define ID_ZOOM_100 32784
#define ID_ZOOM_125 32785
#define ID_ZOOM_150 32786
#define ID_ZOOM_175 32787
#define ID_ZOOM_200 32788
#define ID_ZOOM_250 32789
#define ID_ZOOM_300 32790
#define ID_ZOOM_400 32791
#define ID_ZOOM_500 32792

// "&Image" item of the menu bar.
#define ID_DISPLAY_IMAGE 32793

// "Co&nfiguration" menu.
#define ID_MODE_OMR 32808
#define ID_MODE_IMAGE 32809
#define ID_COLOUR_RED 32812
#define ID_COLOUR_IR 32813
#define ID_DQM_YES 32822
#define ID_DQM_NO 32823
#define ID_ORBITAL_DUAL_HEAD 32824
#define ID_ORBITAL_SINGLE_HEAD 32825
