#include "platform/ui/scripted_ui_services.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vimra {
namespace {

using Kind = ScriptedUiServices::Kind;

TEST(ScriptedUi, AnswersInOrderAndRecordsWhatWasShown) {
    ScriptedUiServices s;
    // The queue mixes both kinds, so the calls below must come in the same order: message, input,
    // message.
    s.answer(MsgAnswer::No).input(QStringLiteral("3")).answer(MsgAnswer::Cancel);
    ScopedUi installed(s);

    EXPECT_EQ(ui().message_box(QStringLiteral("Save units?"), MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgAnswer::No);
    EXPECT_EQ(ui().input_box(QStringLiteral("Transfer how many?"), QStringLiteral("12")),
              QStringLiteral("3"));
    EXPECT_EQ(
        ui().message_box(QStringLiteral("Line one\nline two"), MsgButtons::OKCancel, MsgIcon::Exclamation),
        MsgAnswer::Cancel);

    ASSERT_EQ(s.records().size(), 3u);
    EXPECT_EQ(s.records()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(s.records()[0].icon, MsgIcon::Question);
    EXPECT_EQ(s.records()[1].kind, Kind::Input);
    EXPECT_EQ(s.records()[1].text, QStringLiteral("Transfer how many?"));
    EXPECT_EQ(s.records()[1].default_text, QStringLiteral("12"));
    // Asked with Exclamation and recorded as Warning: two names for one value.
    EXPECT_EQ(s.records()[2].icon, MsgIcon::Warning);  // the same icon
    // Two texts for three records, because messages() leaves out the input box.
    EXPECT_EQ(s.messages(),
              QStringList({QStringLiteral("Save units?"), QStringLiteral("Line one\nline two")}));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ScriptedUi, FailsLoudlyNamingTheUnexpectedQuestion) {
    ScriptedUiServices s;
    try {
        s.message_box(QStringLiteral("Do you really want to exit?"), MsgButtons::YesNo, MsgIcon::Question);
        FAIL() << "a dry script must throw";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Do you really want to exit?"), std::string::npos);
    }
    EXPECT_EQ(s.messages(),
              QStringList{QStringLiteral("Do you really want to exit?")});  // recorded all the same

    // An input answer at the head of the queue does not fit a message box.
    s.input(QStringLiteral("x"));
    EXPECT_THROW(s.message_box(QStringLiteral("Other"), MsgButtons::OK, MsgIcon::None), std::logic_error);
    EXPECT_EQ(s.pending(), 1u);  // a wrong kind consumes nothing

    ScriptedUiServices t;
    // Yes is no button of an OK box, so the kind fits but the answer is refused.
    t.answer(MsgAnswer::Yes);
    EXPECT_THROW(t.message_box(QStringLiteral("OK only"), MsgButtons::OK, MsgIcon::None), std::logic_error);
}

TEST(ScriptedUi, AutoOkAnswersOnlyOkBoxesWithoutTheScript) {
    ScriptedUiServices s;
    s.set_auto_ok(true);
    s.answer(MsgAnswer::Yes);
    // The queued Yes is left alone here and goes to the Yes/No box that follows.
    EXPECT_EQ(s.message_box(QStringLiteral("Note"), MsgButtons::OK, MsgIcon::None), MsgAnswer::OK);
    EXPECT_EQ(s.message_box(QStringLiteral("Sure?"), MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::Yes);
    EXPECT_EQ(s.messages(), QStringList({QStringLiteral("Note"), QStringLiteral("Sure?")}));
}

TEST(ScriptedUi, WithoutInstalledServicesUiThrows) {
    // Holds only while no ScopedUi is alive, so it has to come before the two below.
    EXPECT_THROW(ui(), std::logic_error);
    ScriptedUiServices outer, inner;
    ScopedUi a(outer);
    {
        ScopedUi b(inner);
        EXPECT_EQ(&ui(), &inner);
    }
    // The end of the inner scope brings back the services installed before it, not none.
    EXPECT_EQ(&ui(), &outer);
}

}  // namespace
}  // namespace vimra
