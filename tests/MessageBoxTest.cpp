// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>

#include "app/Form1.h"
#include "app/QtTranslations.h"
#include "app/WindowFont.h"
#include "app/session/CleanQuestion.h"
#include "app/session/SessionWindow.h"
#include "platform/services/QtEventPump.h"
#include "platform/text/ShownName.h"
#include "platform/widgets/QtMessageBoxService.h"
#include "platform/widgets/TextBox.h"
#include "support/FormFixture.h"
#include "support/TempTree.h"

namespace {

// A box of a text that is no message of the program's own.
Message Told(const QString& text) { return Message(MessageId::kAsItIs).With(text); }

// What a real box showed and how it went: its buttons' texts (mnemonic marks
// left out), whether it was still open after the test had acted on it, and
// the answer it returned.
struct BoxSeen {
  std::vector<std::string> buttons;
  QString text;
  QString fontFamily;
  bool stayedOpen = false;
  std::optional<MsgAnswer> answer;  // none when the box was not the service's own call
};

// Shows a real box through the service and, once it is on the screen, acts
// on it. A box the act left open is answered with No (OK) afterwards.
BoxSeen ShowBox(const std::function<std::optional<MsgAnswer>()>& show,
                const std::function<void(QMessageBox&)>& act) {
  BoxSeen seen;
  bool acted = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (!acted) {
      acted = true;
      for (const QAbstractButton* b : box->buttons())
        seen.buttons.push_back(b->text().remove(QLatin1Char('&')).toStdString());
      seen.text = box->text();
      seen.fontFamily = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().family();
      act(*box);
      return;
    }
    seen.stayedOpen = true;
    QAbstractButton* way_out = box->button(QMessageBox::No);
    if (!way_out) way_out = box->button(QMessageBox::Ok);
    way_out->click();
  });
  poll.start();
  seen.answer = show();
  poll.stop();
  return seen;
}

// A key as the user types it: to the widget with the focus inside the box
// (a button), from where it reaches the box unless the button takes it.
// A box takes the focus once it is the active window, which a busy machine
// may take a moment to make it.
void Press(QMessageBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const auto focusInBox = [&] {
    QWidget* focus = QApplication::focusWidget();
    return focus && box.isAncestorOf(focus);
  };
  const bool focused = QTest::qWaitFor(focusInBox, 5000);
  QTest::keyClick(focused ? QApplication::focusWidget() : &box, key, modifiers);
}

// The same through the box's window, as the window system delivers it: an
// access key (Alt and a letter) is a shortcut, which only the window's own
// way in reaches.
void PressInWindow(QMessageBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  box.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::keyClick(box.windowHandle(), key, modifiers);
}

struct EscapeCase {
  const char* name;
  MsgStyle style;
  bool closes;
  MsgAnswer answer;  // after Escape, or after No (OK) when Escape left it open
};

TEST(MessageBoxTest, escape_closes_an_ok_box_and_does_nothing_on_a_yes_no_box) {
  const EscapeCase cases[] = {
      {"Yes/No", MsgButtons::kYesNo, false, MsgAnswer::kNo},
      {"Yes/No question", MsgIcon::kQuestion | MsgButtons::kYesNo, false, MsgAnswer::kNo},
      {"OK", MsgIcon::kNone, true, MsgAnswer::kOk},
      {"OK critical", MsgIcon::kCritical, true, MsgAnswer::kOk},
      {"OK information", MsgIcon::kInformation, true, MsgAnswer::kOk},
  };
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  for (const EscapeCase& ec : cases) {
    SCOPED_TRACE(ec.name);
    const BoxSeen seen =
        ShowBox([&] { return service.Show(Told(QStringLiteral("question")), ec.style); },
                [](QMessageBox& box) { Press(box, Qt::Key_Escape); });
    EXPECT_EQ(seen.text.toStdString(), "question");
    EXPECT_EQ(seen.stayedOpen, !ec.closes);
    EXPECT_EQ(seen.answer, ec.answer);
  }
}

TEST(MessageBoxTest, yes_no_box_answers_the_button_pressed) {
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  const std::pair<QMessageBox::StandardButton, MsgAnswer> presses[] = {
      {QMessageBox::Yes, MsgAnswer::kYes}, {QMessageBox::No, MsgAnswer::kNo}};
  for (const auto& [button, answer] : presses) {
    const BoxSeen seen =
        ShowBox([&] { return service.Show(Told(QStringLiteral("q")), MsgButtons::kYesNo); },
                [button = button](QMessageBox& box) { box.button(button)->click(); });
    EXPECT_FALSE(seen.stayedOpen);
    EXPECT_EQ(seen.answer, answer);
  }
}

TEST(MessageBoxTest, a_box_closed_by_the_program_answers_no) {
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  for (const MsgStyle style : {MsgIcon::kQuestion | MsgButtons::kYesNo, MsgStyle()}) {
    SCOPED_TRACE(static_cast<int>(style.buttons));
    const BoxSeen seen = ShowBox([&] { return service.Show(Told(QStringLiteral("q")), style); },
                                 [&](QMessageBox&) { service.CloseOpenBox(); });
    EXPECT_FALSE(seen.stayedOpen);
    EXPECT_EQ(seen.answer, style.buttons == MsgButtons::kOk ? MsgAnswer::kOk : MsgAnswer::kNo);
  }
  service.CloseOpenBox();  // none is open: nothing happens
}

TEST(MessageBoxTest, box_is_drawn_in_its_owners_font) {
  QWidget owner;
  owner.setFont(WindowFont());
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  service.SetOwner(&owner);
  const BoxSeen seen =
      ShowBox([&] { return service.Show(Told(QStringLiteral("x")), MsgIcon::kNone); },
              [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(seen.fontFamily.toStdString(), "Noto Sans CJK JP");
}

// A window manager draws the title beside its buttons, in a title font that
// is bold as often as not; over a short text Openbox shortened "BakSweep" to
// "B…p". Whatever the text, the box leaves room for the whole title and the
// four buttons (menu, minimise, maximise, close) of a line's width each.
TEST(MessageBoxTest, box_is_wide_enough_for_its_title_beside_the_frames_buttons) {
  QWidget owner;
  owner.setFont(WindowFont());
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  service.SetOwner(&owner);
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  const int needed = title.horizontalAdvance(QStringLiteral("BakSweep")) + 4 * title.height();
  for (const QString& text : {QStringLiteral("x"), QStringLiteral("登録済みです")}) {
    SCOPED_TRACE(text.toStdString());
    int width = 0;
    ShowBox([&] { return service.Show(Told(text), MsgIcon::kInformation); },
            [&](QMessageBox& box) {
              width = box.width();
              box.button(QMessageBox::Ok)->click();
            });
    EXPECT_GE(width, needed);
  }
}

// A question about a path from outside: whoever can name a folder can make
// the window ask it, so no key that lands on it by chance may answer Yes.
TEST(MessageBoxTest, a_question_about_a_path_answers_yes_only_to_yes_itself) {
  struct KeyCase {
    const char* name;
    std::function<void(QMessageBox&)> act;
    bool stayedOpen;
    MsgAnswer answer;
  };
  // A button's access key clicks it as a user sees it clicked, a moment
  // later: the box is given that moment to close.
  const auto settle = [](QMessageBox& box) {
    for (int i = 0; i < 500 && box.isVisible(); ++i) QTest::qWait(10);
  };
  const auto key = [&](Qt::Key k) {
    return [=](QMessageBox& box) {
      Press(box, k);
      settle(box);
    };
  };
  const KeyCase cases[] = {
      {"Enter", key(Qt::Key_Return), false, MsgAnswer::kNo},
      {"Enter of the keypad", key(Qt::Key_Enter), false, MsgAnswer::kNo},
      {"Space", key(Qt::Key_Space), false, MsgAnswer::kNo},
      {"Escape", key(Qt::Key_Escape), true, MsgAnswer::kNo},
      {"N", key(Qt::Key_N), false, MsgAnswer::kNo},
      {"Y", key(Qt::Key_Y), false, MsgAnswer::kYes},
      {"Alt+Y",
       [&](QMessageBox& box) {
         PressInWindow(box, Qt::Key_Y, Qt::AltModifier);
         settle(box);
       },
       false, MsgAnswer::kYes},
      {"Enter through the window",
       [&](QMessageBox& box) {
         PressInWindow(box, Qt::Key_Return, {});
         settle(box);
       },
       false, MsgAnswer::kNo},
      {"the Yes button", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, false,
       MsgAnswer::kYes},
  };
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxSeen seen =
        ShowBox([&] { return service.Ask(CleanQuestion("/home/u/photos", false, false)); }, c.act);
    EXPECT_EQ(seen.stayedOpen, c.stayedOpen);
    EXPECT_EQ(seen.answer, c.answer);
  }
}

TEST(MessageBoxTest, a_question_shows_its_count_as_it_grows_and_takes_yes_once_it_may) {
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  PathQuestion question = CleanQuestion("/w", false, false);
  const auto counted = [](MessageId line, int files) { return Message(line).With(files).With(1); };
  QuestionCount now{counted(MessageId::kAskCounting, 1), {"/w/a.bak"}, 0, false, false};
  question.count = [&] { return now; };
  QString factsWhileCounting, factsCounted, details;
  bool yesWhileCounting = true, stayedAfterY = false;
  const BoxSeen seen = ShowBox(
      [&] { return service.Ask(question); },
      [&](QMessageBox& box) {
        factsWhileCounting = box.informativeText();
        yesWhileCounting = box.button(QMessageBox::Yes)->isEnabled();
        Press(box, Qt::Key_Y);
        QTest::qWait(300);  // longer than a button's click takes to show
        stayedAfterY = box.isVisible();
        // Listed as they are, the first of them, and how many more.
        now = {counted(MessageId::kAskCounted, 3), {"/w/a.bak", "/w/b\nc.bak"}, 1, true, true};
        QTest::qWait(300);  // the box looks at the count every tenth of a second
        factsCounted = box.informativeText();
        details = box.detailedText();
        Press(box, Qt::Key_Y);
        for (int i = 0; i < 500 && box.isVisible(); ++i) QTest::qWait(10);
      });
  EXPECT_EQ(seen.answer, MsgAnswer::kYes);
  EXPECT_EQ(factsWhileCounting,
            "範囲: 以下すべて\n方法: 完全に削除\n数えています: 1個のﾌｧｲﾙ(1個のﾌｫﾙﾀﾞ)");
  EXPECT_FALSE(yesWhileCounting);
  EXPECT_TRUE(stayedAfterY) << "Y does nothing while Yes waits for the count";
  EXPECT_EQ(factsCounted, "範囲: 以下すべて\n方法: 完全に削除\n削除するﾌｧｲﾙ: 3個(1個のﾌｫﾙﾀﾞ)");
  EXPECT_EQ(details, "/w\n\n/w/a.bak\n/w/b\\nc.bak\nほか1個のﾌｧｲﾙ");
}

TEST(MessageBoxTest, a_question_fits_a_long_forged_path_to_the_screen_apart_from_the_true_facts) {
  QWidget owner;
  owner.setFont(WindowFont());
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  service.SetOwner(&owner);
  // A name that reads as another question with other options, and a path of
  // fifteen long parts.
  std::string path =
      "/home/u/photos』 のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか?\n範囲: 指定ﾌｫﾙﾀﾞのみ\n方法: ごみ箱へ" +
      std::string(60, '\n') + "x";
  for (int part = 0; part < 15; ++part)
    path += "/" + std::string(250, static_cast<char>('a' + part));
  const PathQuestion question = CleanQuestion(path, false, false);
  QRect box, screen, yes, no;
  QString text, facts, details;
  bool wrapped = true;
  ShowBox(
      [&] { return service.Ask(question); },
      [&](QMessageBox& shown) {
        box = shown.frameGeometry();
        screen = shown.screen()->availableGeometry();
        const auto* label = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        text = label->text();
        wrapped = label->wordWrap();
        facts = shown.informativeText();
        details = shown.detailedText();
        for (auto [button, rect] : {std::pair{QMessageBox::Yes, &yes}, {QMessageBox::No, &no}}) {
          QAbstractButton* b = shown.button(button);
          if (b->isVisible()) *rect = QRect(b->mapTo(&shown, QPoint(0, 0)), b->size());
        }
        shown.button(QMessageBox::No)->click();
      });
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(box.height(), screen.height());
  EXPECT_FALSE(wrapped) << "no line of the path begins a line of its own";
  const QStringList lines = text.split(u'\n');
  ASSERT_EQ(lines.size(), 2) << text.toStdString();
  // How much of the start is kept depends on the font and the screen's
  // resolution; where the path begins always shows.
  EXPECT_TRUE(lines[0].startsWith(u"『/home/u"))
      << "where the path begins: " << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(u'…'));
  EXPECT_TRUE(lines[0].endsWith(u"ooo』")) << "the name it ends with";
  EXPECT_EQ(lines[1], "のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか？");
  EXPECT_EQ(facts, "範囲: 以下すべて\n方法: 完全に削除");
  EXPECT_EQ(details, ShownName(path)) << "the whole path, escaped";
  for (const QRect* button : {&yes, &no}) {
    EXPECT_FALSE(button->isEmpty()) << "both buttons show";
    EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(*button));
  }
}

// ---------------------------------------------------------------------------
// Qt's own texts in the user's language

// はい and いいえ with their access keys, as Japanese systems write them.
const std::string kHai = "\xE3\x81\xAF\xE3\x81\x84(Y)";
const std::string kIie = "\xE3\x81\x84\xE3\x81\x84\xE3\x81\x88(N)";

struct LanguageCase {
  const char* name;
  QLocale locale;
  bool translated;  // Qt ships a translation of its own texts
  std::vector<std::string> yesNo, ok;
};

// Qt's translator is process-wide; each case takes its own away again.
class QtTranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override { installed.reset(); }
  std::unique_ptr<QTranslator> installed;
};

TEST_F(QtTranslationsTest, box_buttons_read_in_the_language_of_the_locale) {
  const LanguageCase cases[] = {
      {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), true, {kHai, kIie}, {"OK"}},
      {"German", QLocale(QLocale::German, QLocale::Germany), true, {"Ja", "Nein"}, {"OK"}},
      {"Japanese without a country", QLocale(QLocale::Japanese), true, {kHai, kIie}, {"OK"}},
      // A language Qt has no translation for keeps Qt's English texts.
      {"Welsh", QLocale(QLocale::Welsh, QLocale::UnitedKingdom), false, {"Yes", "No"}, {"OK"}},
  };
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  for (const LanguageCase& lc : cases) {
    SCOPED_TRACE(lc.name);
    installed.reset(InstallQtTranslations(lc.locale));
    ASSERT_EQ(installed != nullptr, lc.translated);
    const auto shown = [&](MsgStyle style) {
      return ShowBox([&] { return service.Show(Told(QStringLiteral("x")), style); },
                     [](QMessageBox& box) { box.buttons().first()->click(); })
          .buttons;
    };
    auto yesNo = shown(MsgButtons::kYesNo);
    std::sort(yesNo.begin(), yesNo.end());
    auto expected = lc.yesNo;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(yesNo, expected);
    EXPECT_EQ(shown(MsgIcon::kNone), lc.ok);
    installed.reset();
  }
}

// The warning question for a typed "doc" in the real window, its box the
// program's own.
TEST_F(QtTranslationsTest, question_for_a_typed_doc_asks_with_hai_and_iie) {
  installed.reset(InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
  ASSERT_NE(installed, nullptr);
  TempTree programTree;
  TestFileSystem fs;
  fs.programFolder = programTree.Root();
  QtEventPump pump;
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  SessionWindow<Form1> shown({service, pump, fs});
  Form1& form = shown.window;
  service.SetOwner(&form);
  shown.session.Load();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  TextBox* text1 = form.Controls().Text1;
  text1->setFocus();
  QTest::keyClicks(text1, "doc");
  const BoxSeen seen = ShowBox(
      [&] {
        QTest::keyClick(text1, Qt::Key_Return);
        return std::nullopt;
      },
      [](QMessageBox& box) {
        Press(box, Qt::Key_Escape);  // asks on
        box.button(QMessageBox::No)->click();
      });
  EXPECT_EQ(seen.text.toStdString(),
            "\xE3\x80\x8E"
            "doc"
            "\xE3\x80\x8F \xE3\x81\xAF\xE7\x99\xBB\xE9\x8C\xB2\xE3\x81\x97\xE3\x81\xAA\xE3\x81\x84"
            "\xE6\x96\xB9\xE3\x81\x8C\xE8\x89\xAF\xE3\x81\x84\xE3\x81\xA8\xE6\x80\x9D\xE3\x81\x84"
            "\xE3\x81\xBE\xE3\x81\x99\xE3\x80\x82\r\n\xE7\x99\xBB\xE9\x8C\xB2\xE3\x81\x97\xE3\x81"
            "\xBE\xE3\x81\x99\xE3\x81\x8B\xEF\xBC\x9F");
  auto buttons = seen.buttons;
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{kIie, kHai}));
  // No: nothing is registered.
  EXPECT_EQ(form.Controls().List1->model()->rowCount(), 2);
  form.close();
}

// Under the locale the process was started with, as the program loads them.
// Its ctest entry starts it under a Japanese locale.
TEST_F(QtTranslationsTest, box_buttons_read_in_the_systems_language) {
  const QByteArray language = qgetenv("BAKSWEEP_TEST_SYSTEM_LANGUAGE");
  if (language.isEmpty())
    GTEST_SKIP() << "runs under a locale of its own (see tests/CMakeLists.txt)";
  ASSERT_EQ(QLocale::languageToCode(QLocale::system().language()).toStdString(),
            language.toStdString());
  installed.reset(InstallQtTranslations());
  ASSERT_NE(installed, nullptr);
  QtMessageBoxService service{QStringLiteral("BakSweep")};
  const BoxSeen seen =
      ShowBox([&] { return service.Show(Told(QStringLiteral("x")), MsgButtons::kYesNo); },
              [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
  EXPECT_EQ(seen.answer, MsgAnswer::kYes);
  auto buttons = seen.buttons;
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<std::string>{kIie, kHai}));
}

}  // namespace
