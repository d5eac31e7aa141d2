/*
 * Exercises text handling from loading a font to the finished layout, without drawing anything.
 * The layout tests pass strings through LayoutText with the default font and mostly the same 400
 * by 300 box, then inspect the lines, glyphs, sizes and fit that come back. The font tests look
 * underneath that: how a missing file is reported, how a distance field is scaled, and which font
 * supplies a given character. Many layout expectations are relations, such as more than one line
 * or a larger size, so they do not depend on exact font metrics.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/base/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace jv {
namespace {

// Throws because gtest's fatal assertions can't be used in a function that returns a value; gtest
// reports the exception as a failure of the calling test. The caller gets a plain reference and
// does not own the font.
Font& GameFont() {
    const auto& font = Font::Default();
    if (!font) {
        throw std::runtime_error("the game's font is missing");
    }
    return *font;
}

// Y grows upwards here, so the top edge is y = 300 and earlier lines have larger baselines.
const UiRect kBox{{0, 0}, {400, 300}};

TEST(TextLayout, WrapsBetweenWordsAndBreaksLongWords) {
    Font& font = GameFont();
    const TextLayoutSettings settings{.fontSize = 40, .horizontal = HorizontalAlign::Left};
    const TextLayoutResult one = LayoutText("HOLD", font, settings, kBox);
    ASSERT_EQ(one.lines.size(), 1u);

    const TextLayoutResult wrapped = LayoutText("HOLD TO INFLATE THE BALLOON NOW", font, settings, kBox);
    EXPECT_GT(wrapped.lines.size(), 1u);
    for (const TextLine& line : wrapped.lines) {
        // The half unit of slack accepts a measured width of up to 400.5.
        EXPECT_LE(line.width, kBox.Width() + 0.5f);
    }
    // No glyph is lost in wrapping: spaces make no quads, letters do.
    EXPECT_EQ(wrapped.glyphs.size(), std::string("HOLDTOINFLATETHEBALLOONNOW").size());
    // Lines run downwards, first line at the top.
    EXPECT_GT(wrapped.lines[0].baseline, wrapped.lines[1].baseline);

    // Both letters would fit on one line, so the second line can only come from the newline.
    const TextLayoutResult forced = LayoutText("A\nB", font, settings, kBox);
    EXPECT_EQ(forced.lines.size(), 2u);

    // With no space to break at, more than one line proves that the word was split between
    // letters.
    const TextLayoutResult longWord = LayoutText(std::string(40, 'W'), font, settings, kBox);
    EXPECT_GT(longWord.lines.size(), 1u);
    EXPECT_FALSE(longWord.fits) << "a word broken between letters does not fit";

    // The same text wrapped above; with wrapping off it must stay on one line even where it is
    // wider than the box.
    TextLayoutSettings noWrap = settings;
    noWrap.wrap = false;
    EXPECT_EQ(LayoutText("HOLD TO INFLATE THE BALLOON NOW", font, noWrap, kBox).lines.size(), 1u);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    Font& font = GameFont();
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    // Both axes change together, so three cases stand in for all nine pairings.
    for (const Case c :
         {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Centre, VerticalAlign::Middle},
          Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        const TextLayoutResult result =
            LayoutText("LEVEL 7", font, {.fontSize = 50, .horizontal = c.horizontal, .vertical = c.vertical}, kBox);
        // Fatal, because lines[0] is read next.
        ASSERT_EQ(result.lines.size(), 1u);
        const UiRect box = result.lines[0].box;
        switch (c.horizontal) {
            case HorizontalAlign::Left:
                EXPECT_NEAR(box.min.x, 0, 0.01);
                break;
            case HorizontalAlign::Centre:
                EXPECT_NEAR(box.Centre().x, 200, 0.01);
                break;
            case HorizontalAlign::Right:
                EXPECT_NEAR(box.max.x, 400, 0.01);
                break;
        }
        // The line box spans the glyphs' ascent and descent, which may exceed the font's line height by a
        // fraction of a pixel.
        EXPECT_GE(box.min.y, -1.0f);
        EXPECT_LE(box.max.y, 301.0f);
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    Font& font = GameFont();
    TextLayoutSettings settings{.bestFit = true, .minSize = 10, .maxSize = 200};
    const TextLayoutResult big = LayoutText("GO", font, settings, kBox);
    const TextLayoutResult small = LayoutText("HOLD TO INFLATE THE BALLOON, THEN LET IT GO", font, settings, kBox);
    EXPECT_TRUE(big.fits);
    EXPECT_TRUE(small.fits);
    EXPECT_GT(big.fontSize, small.fontSize);
    // One size up would not fit.
    TextLayoutSettings larger = settings;
    // Lays the long text out again at a fixed size, one above the size chosen. This only proves
    // anything while that size is below maxSize: a result capped at 200 could still fit at 201.
    larger.bestFit = false;
    larger.fontSize = small.fontSize + 1;
    EXPECT_FALSE(LayoutText("HOLD TO INFLATE THE BALLOON, THEN LET IT GO", font, larger, kBox).fits);
    // Nothing fits a tiny box: the minimum is used.
    EXPECT_EQ(LayoutText("HOLD TO INFLATE", font, settings, {{0, 0}, {20, 5}}).fontSize, 10.0f);
}

TEST(TextLayout, RichTextTagsColourAndSizeRunsAndUnknownTagsStay) {
    Font& font = GameFont();
    const TextLayoutSettings settings{.fontSize = 40, .wrap = false};
    const TextLayoutResult result =
        LayoutText("A<color=#FF0000>B</color><size=80>C</size><b>D</b>", font, settings, kBox);
    // One glyph each for A, B, C and D: recognised tags leave none behind. Fatal because the
    // glyphs are indexed below.
    ASSERT_EQ(result.glyphs.size(), 4u);
    // Text outside a colour tag carries no colour of its own, rather than a copy of some default.
    EXPECT_FALSE(result.glyphs[0].colour.has_value());
    ASSERT_TRUE(result.glyphs[1].colour.has_value());
    EXPECT_EQ(*result.glyphs[1].colour, Rgb(0xFF0000));
    EXPECT_EQ(result.glyphs[2].size, 80.0f);
    EXPECT_TRUE(result.glyphs[3].bold);

    // The unknown tag is kept as text: six characters of "<wave>" plus the A make seven glyphs.
    EXPECT_EQ(LayoutText("<wave>A", font, settings, kBox).glyphs.size(), 7u);
    TextLayoutSettings plain = settings;
    // With rich text off even a known tag is literal, so "<b>" and A give four glyphs.
    plain.richText = false;
    EXPECT_EQ(LayoutText("<b>A", font, plain, kBox).glyphs.size(), 4u);
}

TEST(TextLayout, IconsComeFromTheColourFallback) {
    Font& font = GameFont();
    const TextLayoutResult result = LayoutText("\U0001F48E 36", font, {.fontSize = 40}, kBox);
    // The gem, the 3 and the 6; the space makes no glyph, so index 1 is the digit 3.
    ASSERT_EQ(result.glyphs.size(), 3u);
    EXPECT_TRUE(result.glyphs[0].glyph->colour);
    EXPECT_FALSE(result.glyphs[1].glyph->colour);
}

TEST(Font, MissingFileIsAClearError) {
    std::string logged;
    // The hook writes to a local by reference, so it has to be removed before this test returns.
    // It keeps just the latest error message.
    const int hook = Log::AddHook([&](const LogEntry& entry) {
        if (entry.type == LogType::Error) {
            logged = entry.message;
        }
    });
    // A non-fatal check on purpose: a fatal one would return here on failure and leave the hook
    // registered with a dangling reference.
    EXPECT_EQ(Font::Load("fonts/NoSuchFont.otf"), nullptr);
    Log::RemoveHook(hook);
    EXPECT_NE(logged.find("Font file not found"), std::string::npos);
    EXPECT_NE(logged.find("NoSuchFont.otf"), std::string::npos);
}

TEST(Font, DistanceFieldIsHalfOnTheEdgeAndRisesInside) {
    // A 10 x 10 solid square, padded by 4.
    std::vector<std::uint8_t> square(100, 255);
    const std::vector<std::uint8_t> field = DistanceField(square.data(), {10, 10}, 4);
    // 10 pixels plus 4 of padding on both sides. The square therefore covers indices 4 to 13 on
    // each axis.
    const int width = 18;
    const auto at = [&](int x, int y) { return static_cast<int>(field[y * width + x]); };
    EXPECT_GT(at(9, 9), 200);        // centre, deep inside
    EXPECT_LT(at(0, 0), 20);         // corner of the padding, far outside
    // The edge lies between pixels 3 and 4 at about 127.5, half of 255. Their centres are half a
    // pixel to either side, which moves the value by about 16: up to 143 inside and down to 112
    // outside.
    EXPECT_NEAR(at(4, 9), 143, 16);  // first inside pixel, half a pixel in
    EXPECT_NEAR(at(3, 9), 112, 16);  // first outside pixel
    EXPECT_GT(at(5, 9), at(4, 9));
}

// No time limit is asserted, so a slow machine can't fail this; the duration is only recorded and
// printed. What can fail is the load or the lookup of W.
TEST(Font, PreparingTheAsciiRangeIsQuick) {
    const auto start = std::chrono::steady_clock::now();
    const auto font = Font::Load(Font::Default()->Path());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(font);
    // Informational: loading prepares all printable ASCII.
    RecordProperty("AsciiSeconds", std::to_string(seconds));
    std::printf("ASCII distance fields prepared in %.3f s\n", seconds);
    EXPECT_NE(font->Glyph(U'W'), nullptr);
}

TEST(Font, IconsResolveToTheSymbolFontOnlyWhereAsked) {
    Font& font = GameFont();
    // Fatal, since the table below takes raw pointers from both fonts and a null one would make
    // its expectations meaningless.
    ASSERT_TRUE(Font::Symbols()) << "the symbol font is missing";
    ASSERT_TRUE(Font::Emoji()) << "the emoji font is missing";
    struct Case {
        char32_t character;
        const Font* expected;
    };
    // The symbol font also has a heart, a play arrow and a sun: those stay colour pictures.
    const Case cases[] = {{U'A', &font},
                          {U'\u2699', Font::Symbols().get()},
                          {U'\u21BB', Font::Symbols().get()},
                          {U'\u2714', Font::Symbols().get()},
                          {U'\u2716', Font::Symbols().get()},
                          {U'\u2764', Font::Emoji().get()},
                          {U'\u25B6', Font::Emoji().get()},
                          {U'\u2600', Font::Emoji().get()},
                          {U'\u2B50', Font::Emoji().get()}};
    for (const Case& c : cases) {
        // Filled in by the lookup with the font that supplied the glyph, which need not be the
        // font that was asked.
        const Font* owner = nullptr;
        const FontGlyph* glyph = font.Glyph(c.character, &owner);
        // Must stop the test here, as the glyph is dereferenced below.
        ASSERT_NE(glyph, nullptr) << std::hex << static_cast<int>(c.character);
        EXPECT_EQ(owner, c.expected) << std::hex << static_cast<int>(c.character) << " came from " << owner->Path();
        // Checked in both directions: glyphs from the emoji font are coloured, and those from the
        // text and symbol fonts are not.
        EXPECT_EQ(glyph->colour, c.expected == Font::Emoji().get()) << std::hex << static_cast<int>(c.character);
    }
    // It lends only the icons, so its atlas holds no letters made ahead.
    const std::shared_ptr<Font> withLetters = Font::Load(Font::Symbols()->Path());
    ASSERT_TRUE(withLetters);
    // The same file loaded as an ordinary font prepares its letters, so its atlas needs more rows
    // than the icon-only one.
    EXPECT_LT(Font::Symbols()->AtlasRows(), withLetters->AtlasRows());
}

}  // namespace
}  // namespace jv
