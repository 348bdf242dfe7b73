// Resource ids of the layer's test program and test library.
#pragma once

#define IDR_LAYER 128
#define IDD_EXCHANGE 200
#define IDD_MODELESS 201
#define IDD_SHARED 202

#define IDC_TEXT 1001
#define IDC_NUMBER 1002
#define IDC_CHECK 1003
#define IDC_RADIO_A 1004
#define IDC_RADIO_B 1005
#define IDC_RADIO_C 1006
#define IDC_OTHER_RADIO 1007
#define IDC_PUSH 1010
#define IDC_LABEL 1011

// The status bar's second pane, after the ID_SEPARATOR message pane.
#define ID_INDICATOR_ONE 40000
#define ID_CMD_VIEW 40001
#define ID_CMD_DOC 40002
#define ID_CMD_FRAME 40003
#define ID_CMD_APP 40004
#define ID_CMD_NONE 40005
#define ID_CMD_DISABLED 40006
#define ID_CMD_CHECKED 40007
// ON_COMMAND_RANGE includes both ends, so the three ids 40010, 40011 and 40012 all reach
// CLayerView::OnCmdRange.
#define ID_CMD_RANGE_FIRST 40010
#define ID_CMD_RANGE_LAST 40012
// The string LibraryString loads while it is switched to the library's own module state.
#define IDS_PLAIN 40100
