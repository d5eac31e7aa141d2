/*
 * Checks the console's corner button, its blocking of touches and its list of log entries, using
 * real taps and real log calls. Logged lines travel through a capture worker, so tests call Settle
 * before they look at the rows. The list shows a band of recycled rows over a larger buffer, and
 * one shared check compares each visible row with the buffer entry at the row's index. That check
 * is repeated after scrolling, after old entries drop out and after the capacity shrinks.
 */
#include <set>

#include "ConsoleViewFixture.h"
#include "devtools/InGameConsoleConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"

using devtools::InGameConsole;
using devtools::InGameConsoleConfig;
using devtools::InGameConsoleLogItem;
using devtools::InGameConsoleLogsPanel;
using Page = devtools::InGameConsoleViewManager::ActivePanelTypes;

namespace {

void LogMany(int count) {
    for (int i = 0; i < count; ++i) {
        jv::Log::Info("line {}", i);
    }
}

}  // namespace

class ConsoleViewsTest : public ConsoleViewFixture {
protected:
    void SetUp() override {
        ConsoleViewFixture::SetUp();
        Open();
        ASSERT_NE(devtools::InGameConsoleViewManager::Host(), nullptr);
    }

    // Every row shows the entry at its own index, each index once, none past the buffer's end.
    void ExpectRowsMatchTheBuffer() {
        // Comparing the message as well as the index catches a recycled row that was given a new
        // index but kept its old text.
        std::set<int> seen;
        const auto count = static_cast<int>(InGameConsole::LogCount());
        for (const auto& row : Logs().VisibleLogs()) {
            EXPECT_TRUE(seen.insert(row->CurrentLogIndex).second) << "row shown twice: " << row->CurrentLogIndex;
            EXPECT_LT(row->CurrentLogIndex, count);
            EXPECT_EQ(row->Log().message, EntryMessage(row->CurrentLogIndex));
        }
    }
};

TEST_F(ConsoleViewsTest, TheCornerButtonCyclesLogsCommandsNothing) {
    // The fourth step repeats the first, which shows that the cycle wraps round after the state
    // with no page.
    const Page expected[] = {Page::Logs, Page::Commands, Page::None, Page::Logs};
    for (Page page : expected) {
        Tap(kCorner);
        EXPECT_EQ(View().ActivePanel, page);
        EXPECT_EQ(View().LogsPanel->ActiveSelf(), page == Page::Logs);
        EXPECT_EQ(View().CommandsPanel->ActiveSelf(), page == Page::Commands);
    }
}

TEST_F(ConsoleViewsTest, TouchesOnTheConsoleNeverReachTheGame) {
    jv::Object& gameCanvas = jv::CreateCanvas(jv::Scene::Current(), "Game", {.sortOrder = 100});
    // The button covers its whole canvas, so a tap that slips past the console anywhere would be
    // counted.
    jv::Object& under = jv::CreateStretched(gameCanvas, "Everything");
    under.Add<jv::Image>();
    int gameTaps = 0;
    under.Add<jv::Button>().Clicked.Subscribe(jv::Owner::Forever(), [&gameTaps] { ++gameTaps; });

    Tap(kCorner);            // the corner, with no page shown
    Tap({540.0f, 1200.0f});  // the logs page
    Tap(kCorner);
    Tap({540.0f, 1000.0f});  // the commands page
    Tap(kCorner);
    EXPECT_EQ(gameTaps, 0);
    // This tap proves that the button can be reached at all; without it, the zero above could
    // simply mean a button that never works.
    Tap({540.0f, 1000.0f});  // no page: the game gets it
    EXPECT_EQ(gameTaps, 1);
    gameCanvas.Destroy();
}

TEST_F(ConsoleViewsTest, AnExceptionTintsTheCornerMagentaEvenWithNoPageShown) {
    auto* image = View().SwitchingButton->GetObject().Get<jv::Image>();
    InputFrame();
    EXPECT_FLOAT_EQ(image->colour.a, 0.05f);
    jv::Log::Exception("boom");
    // The exception has to pass through the worker before the view can react, and the following
    // input frame lets the button take its new colour.
    Settle();
    InputFrame();
    EXPECT_EQ(image->colour, jv::Colour(1.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(ConsoleViewsTest, TheListIsVirtualisedAndFollowsTheScroll) {
    Tap(kCorner);
    LogMany(200);
    Settle();
    // The fixture's start-up had already logged lines before these 200, yet the height is exactly
    // 200 rows: the buffer is at its limit and has dropped the oldest entries.
    EXPECT_FLOAT_EQ(Logs().LogsContent()->sizeDelta.y, 200 * InGameConsoleLogItem::LOG_ITEM_HEIGHT);
    const std::size_t shownAtTop = Logs().VisibleLogs().size();
    EXPECT_GT(shownAtTop, 5u);
    EXPECT_LT(shownAtTop, 60u);
    EXPECT_EQ(*Logs().FirstVisibleLogsIndex(), 0);
    ExpectRowsMatchTheBuffer();

    Logs().LogItemsScrollView()->ScrollBy({0.0f, 2000.0f});
    Frame();
    EXPECT_GT(*Logs().FirstVisibleLogsIndex(), 40);
    // After scrolling, the view can begin and end partway through a row, so up to two more rows
    // than at the top are allowed.
    EXPECT_LE(Logs().VisibleLogs().size(), shownAtTop + 2);
    // Rows are recycled: scrolling made no new row objects beyond the band's size.
    EXPECT_LE(Logs().LogsContent()->GetObject().ChildCount(), shownAtTop + 2);
    ExpectRowsMatchTheBuffer();

    Logs().LogItemsScrollView()->ScrollBy({0.0f, -2000.0f});
    Frame();
    EXPECT_EQ(*Logs().FirstVisibleLogsIndex(), 0);
    ExpectRowsMatchTheBuffer();
}

TEST_F(ConsoleViewsTest, EntriesCapturedBeforeTheViewsAppearWithTheNextOne) {
    // The fixture opened the console after start-up's own lines; one more entry brings them all in.
    LogMany(3);
    Settle();
    // The counts are equal only while all entries fit into the view, which is why just three lines
    // are added. No page has been opened here, so the rows are filled even while the logs page is
    // hidden.
    EXPECT_EQ(Logs().VisibleLogs().size(), InGameConsole::LogCount());
    ExpectRowsMatchTheBuffer();
}

TEST_F(ConsoleViewsTest, AShiftRewritesRowsInPlaceAndTheDetailKeepsTheTappedEntry) {
    Tap(kCorner);
    LogMany(200);
    Settle();
    Tap(CentreOf(*Logs().VisibleLogs().front()->GetObject()));
    // The message is copied, because the row it comes from is about to be rewritten with another
    // entry.
    const std::string tapped = Logs().VisibleLogs().front()->Log().message;
    EXPECT_NE(Logs().DetailsText()->text.find("<b>" + tapped + "</b>"), std::string::npos);

    jv::Log::Info("newest");
    Settle();
    EXPECT_EQ(Logs().VisibleLogs().front()->Log().message, EntryMessage(0));
    EXPECT_NE(Logs().VisibleLogs().front()->Log().message, tapped);
    EXPECT_NE(Logs().DetailsText()->text.find(tapped), std::string::npos);
    ExpectRowsMatchTheBuffer();
}

TEST_F(ConsoleViewsTest, ALoweredCapacityLeavesNoRowOnAnEntryThatIsGone) {
    Tap(kCorner);
    LogMany(200);
    Settle();
    Logs().LogItemsScrollView()->SetNormalizedPosition({0.0f, 1.0f});  // the newest entries
    Frame();
    // The view must be far beyond index 20 first, so that lowering the limit removes the very
    // entries the rows are showing.
    ASSERT_GT(*Logs().LastVisibleLogsIndex(), 150);

    InGameConsoleConfig::SetMaxTrackedLogCount(20);
    // The count is checked only after one more entry has been logged under the new limit.
    jv::Log::Info("after lowering");
    Settle();
    Frame();
    ASSERT_EQ(InGameConsole::LogCount(), 20u);
    // The content is never shorter than the scroll view: if 20 rows take less height than the
    // view, the view's height is used.
    EXPECT_FLOAT_EQ(Logs().LogsContent()->sizeDelta.y,
                    std::max(20 * InGameConsoleLogItem::LOG_ITEM_HEIGHT,
                             Logs().LogItemsScrollView()->GetObject().Get<jv::RectTransform>()->Size().y));
    EXPECT_FALSE(Logs().VisibleLogs().empty());
    ExpectRowsMatchTheBuffer();
}

TEST_F(ConsoleViewsTest, RowsAreColouredByTypeAndTheDetailShowsTheStackTrace) {
    Tap(kCorner);
    jv::Log::Warning("careful");
    Settle();
    InGameConsoleConfig::SetStopAfterAnyException(false);
    Frame();
    jv::Log::Exception("broken");
    Settle();
    const auto& rows = Logs().VisibleLogs();
    ASSERT_GE(rows.size(), 2u);
    // The newest entries are at the end, and the list is short enough to show its last rows
    // without scrolling, so the last two rows are the warning and the exception.
    const auto& warning = *rows[rows.size() - 2];
    const auto& exception = *rows.back();
    EXPECT_EQ(warning.Text()->look.colour, jv::Colour(1.0f, 0.5f, 0.3f, 1.0f));
    EXPECT_EQ(warning.Text()->text, "careful");
    EXPECT_EQ(exception.Text()->look.colour, jv::Colour(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(exception.Text()->text, "<b>broken</b>");

    Tap(CentreOf(*exception.GetObject()));
    const std::string& detail = Logs().DetailsText()->text;
    // Only the beginning is compared, because the stack trace after the size tag differs with the
    // build and the call path.
    EXPECT_EQ(detail.rfind("<b>broken</b>\n<size=32>", 0), 0u);
    EXPECT_EQ(Logs().DetailsText()->look.colour, jv::Colour(1.0f, 0.0f, 1.0f, 1.0f));
}
