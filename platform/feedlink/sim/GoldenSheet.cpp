// Golden test sheets through the shared renderer: the scenario's knob names, the buffer's rows and the rows a
// serial Orbital read reports.
#include <string.h>

#include "SheetImages.h"
#include "SheetRender.h"

namespace feedsim {

namespace {

// Scenario names of the sheet features, indexed by SheetFeature. The order must follow that enum's
// order.
const char* const kFeatureNames[SHEET_FEATURE_COUNT] = {
    "leading-edge", "trailing-edge",  "guide-edge",  "outboard-edge",  "leading-hline", "trailing-hline", "guide-vline",
    "middle-vline", "outboard-vline", "black-rects", "stretch-ladder", "paper",         "background",
};

struct KnobName {
    int sides;  // bit 0 front, bit 1 back; 0 for the sheet-wide noise and seed
    int feature;
    std::string knob;
};

// "front.guide-edge.move", "back.paper.grey", "both.middle-vline.remove", "noise", "seed".
bool SplitKnob(const std::string& name, KnobName* out, std::string* why)
{
    // noise and seed apply to the whole sheet, so they get sides 0 and feature -1.
    if (name == "noise" || name == "seed") {
        *out = KnobName{0, -1, name};
        return true;
    }
    // The side comes before the first dot, the knob after the last, and the feature is everything
    // in between. So "front.a.b.move" yields the feature "a.b", which then fails the feature
    // lookup.
    size_t dot1 = name.find('.'), dot2 = name.rfind('.');
    if (dot1 == std::string::npos || dot1 == dot2) {
        *why = "a golden sheet's knob is SIDE.FEATURE.KNOB, noise or seed, not \"" + name + "\"";
        return false;
    }
    std::string side = name.substr(0, dot1), feature = name.substr(dot1 + 1, dot2 - dot1 - 1);
    out->knob = name.substr(dot2 + 1);
    if (side == "front") out->sides = 1;
    else if (side == "back")
        out->sides = 2;
    else if (side == "both")
        out->sides = 3;
    else {
        *why = "unknown side \"" + side + "\" in \"" + name + "\" (front, back or both)";
        return false;
    }
    out->feature = -1;
    for (int f = 0; f < SHEET_FEATURE_COUNT; ++f)
        if (feature == kFeatureNames[f]) out->feature = f;
    if (out->feature < 0) {
        *why = "unknown feature \"" + feature + "\" in \"" + name + "\"";
        return false;
    }
    if (out->knob != "move" && out->knob != "skew" && out->knob != "stretch" && out->knob != "grey" &&
        out->knob != "remove") {
        *why = "unknown knob \"" + out->knob + "\" in \"" + name + "\" (move, skew, stretch, grey, remove)";
        return false;
    }
    return true;
}

// remove stores 1 for any non-zero value.
void Apply(const KnobName& k, int value, FeatureKnobs* knobs)
{
    if (k.knob == "move") knobs->move = value;
    else if (k.knob == "skew")
        knobs->skew = value;
    else if (k.knob == "stretch")
        knobs->stretch = value;
    else if (k.knob == "grey")
        knobs->grey = value;
    else
        knobs->remove = value != 0;
}

}  // namespace

// Every geometry uses the same buffer height of 3120 rows.
int GeometryRows(int)
{
    return SHEET_BUFFER_ROWS;
}
int MaxGeometryRows()
{
    return SHEET_BUFFER_ROWS;
}

// The rows a read reports depend only on the setup's geometry, spectrum and head mode: the
// geometry's digitizedRows, for example 1520 in mode 1 and 2450 in mode 3.
int SheetRows(const SheetSpec&, const RenderSetup& setup)
{
    return SheetGeometryFor(setup.geometry, setup.spectrum, setup.headMode).digitizedRows;
}

// Accepts a knob only if its name parses. A grey must be from 0 to 255, remove must be 0 or 1, and
// noise must be from 0 to 100. Move, skew, stretch and seed take any value.
bool CheckGoldenKnob(const std::string& name, int value, std::string* why)
{
    KnobName k;
    if (!SplitKnob(name, &k, why)) return false;
    if (k.knob == "grey" && (value < 0 || value > 255)) {
        *why = "\"" + name + "\" is a grey from 0 to 255";
        return false;
    }
    if ((k.knob == "remove") && value != 0 && value != 1) {
        *why = "\"" + name + "\" is 0 or 1";
        return false;
    }
    if (k.knob == "noise" && (value < 0 || value > 100)) {
        *why = "noise is from 0 to 100";
        return false;
    }
    return true;
}

// Turns the setup and the scenario's knobs into a renderer spec, then draws the sheet into an
// image of rows rows by kImageColumns columns.
void RenderGolden(const SheetSpec& sheet, const RenderSetup& setup, std::vector<uint8_t>* image, int rows)
{
    ::SheetSpec spec;
    spec.mode = setup.geometry;
    spec.spectrum = setup.spectrum;
    spec.headMode = setup.headMode;
    // Knobs are applied in order, so a later knob for the same side and feature wins. A "both"
    // knob writes to the front and the back.
    for (const auto& knob : sheet.knobs) {
        KnobName k;
        std::string why;
        if (!SplitKnob(knob.first, &k, &why)) continue;  // the parser has refused such a knob already
        if (k.knob == "noise") spec.noise = knob.second;
        else if (k.knob == "seed")
            spec.seed = (uint32_t)knob.second;
        if (k.feature < 0) continue;
        if (k.sides & 1) Apply(k, knob.second, &spec.front[(SheetFeature)k.feature]);
        if (k.sides & 2) Apply(k, knob.second, &spec.back[(SheetFeature)k.feature]);
    }
    // The image is resized and cleared to 0 before drawing.
    image->assign((size_t)rows * kImageColumns, 0);
    RenderSheet(spec, image->data(), rows);
    // With the bottom head off, its side of the image stays dark.
    if (setup.headMode == 2) {
        // The back side's lowest buffer column is 4095 minus (sideWidth - 1). That is 4095 - 2047
        // = 2048, or 4095 - 1727 = 2368 in mode 3, where a side is 1728 columns wide.
        int first = setup.geometry == 3 ? 2368 : 2048;
        for (int r = 0; r < rows; ++r)
            memset(image->data() + (size_t)r * kImageColumns + first, kBackgroundGrey, (size_t)(kImageColumns - first));
    }
}

}  // namespace feedsim
