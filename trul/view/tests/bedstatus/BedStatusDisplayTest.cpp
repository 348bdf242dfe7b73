// The bed status in the status bar: pane 0 as each family shows its bytes, pane 1 the thickness.
#include "BedStatusTestSupport.h"

TEST_F(BedStatusTest, The7700xShowsEighteenBytesInHexadecimalAndTheThickness)
{
    SetFamily(Family::Wicker7700x);
    g_nSheetThickness = 5;
    ShowBedStatus(StatusOf({{4, 0x01}}));
    EXPECT_EQ(Pane(0),
              "Bed Status: 0= 00 1= 00 2= 00 3= 00 4= 01 5= 00 6= 00 7= 00 8= 00 9= 00 10= 00 11= 00 "
              "12= 00 13= 00 14= 00 15= 00 16= 00 17= 00 ");
    EXPECT_EQ(Pane(1), "Thickness =  5");

    // Lower-case digits, two per byte, bytes 18 and 19 left out.
    ShowBedStatus(StatusOf({{0, 0xAB}, {13, 0x5F}, {17, 0xC0}, {18, 0xEE}, {19, 0xDD}}));
    EXPECT_EQ(Pane(0),
              "Bed Status: 0= ab 1= 00 2= 00 3= 00 4= 00 5= 00 6= 00 7= 00 8= 00 9= 00 10= 00 11= 00 "
              "12= 00 13= 5f 14= 00 15= 00 16= 00 17= c0 ");
}

TEST_F(BedStatusTest, TheSerialOrbitalShowsLowNibblesAndByteSeventeenAsACharacterLabelledEighteen)
{
    SetFamily(Family::Orbital);
    g_nSheetThickness = 11;
    ShowBedStatus(StatusOf({{0, 0xF3}, {7, 0x21}, {15, 0x1C}, {16, 0xAE}, {17, 'A'}}));
    EXPECT_EQ(Pane(0),
              "Bed Status: 0= 3 1= 0 2= 0 3= 0 4= 0 5= 0 6= 0 7= 1 8= 0 9= 0 10= 0 11= 0 12= 0 13= 0 "
              "14= 0 15= c 16= e 18= A");
    EXPECT_EQ(Pane(1), "Thickness =  11");

    ShowBedStatus(StatusOf({}));  // a 0 byte 17 is an empty text, which the item's width fills with a blank
    EXPECT_EQ(Pane(0),
              "Bed Status: 0= 0 1= 0 2= 0 3= 0 4= 0 5= 0 6= 0 7= 0 8= 0 9= 0 10= 0 11= 0 12= 0 13= 0 "
              "14= 0 15= 0 16= 0 18=  ");
}

TEST_F(BedStatusTest, TheTwainFamilyShowsFiveNibblesAndAnEmptyPaneOne)
{
    SetFamily(Family::Twain);
    g_nSheetThickness = 9;
    ShowBedStatus(StatusOf({{0, 0xF7}, {1, 0xFF}, {2, 0xC5}, {3, 0xFF}, {4, 0x3A}, {5, 0xFF}}));
    EXPECT_EQ(Pane(0), "Bed Status: 0= 7 1= C 2= 5 3= 3 4= A");
    EXPECT_EQ(Pane(1), "");
}

TEST_F(BedStatusTest, TheStatusBarGetsTheAnsiVariableFont)
{
    SetFamily(Family::Wicker7700x);
    ShowBedStatus(StatusOf({}));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(MainStatusBarForTest()->SendMessage(WM_GETFONT)),
              ::GetStockObject(ANSI_VAR_FONT));
}
