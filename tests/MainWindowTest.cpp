// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/Twips.h"
#include "app/WindowLayout.h"
#include "extensions/ExtensionList.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/WindowCaption.h"
#include "support/FormFixture.h"
#include "support/TempTree.h"

namespace {

// The texts as the user must see them, written as UTF-8 bytes so that a
// full-width letter where a half-width one belongs cannot pass unseen.
constexpr const char* kOption = "Option";
constexpr const char* kFolderOnly =  // 指定ﾌｫﾙﾀﾞのみ
    "\xE6\x8C\x87\xE5\xAE\x9A\xEF\xBE\x8C\xEF\xBD\xAB\xEF\xBE\x99\xEF\xBE\x80\xEF\xBE\x9E"
    "\xE3\x81\xAE\xE3\x81\xBF";
constexpr const char* kWholeTree =  // 以下すべて
    "\xE4\xBB\xA5\xE4\xB8\x8B\xE3\x81\x99\xE3\x81\xB9\xE3\x81\xA6";
constexpr const char* kToTrash = "\xE3\x81\x94\xE3\x81\xBF\xE7\xAE\xB1\xE3\x81\xB8";  // ごみ箱へ
constexpr const char* kCancel =  // キャンセル
    "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3\xE3\x82\xBB\xE3\x83\xAB";
constexpr const char* kHintText1 =  // Enterで拡張子を登録
    "Enter\xE3\x81\xA7\xE6\x8B\xA1\xE5\xBC\xB5\xE5\xAD\x90\xE3\x82\x92\xE7\x99\xBB\xE9\x8C\xB2";
constexpr const char* kHintList1 =  // 削除する拡張子を選択(DELで削除)
    "\xE5\x89\x8A\xE9\x99\xA4\xE3\x81\x99\xE3\x82\x8B\xE6\x8B\xA1\xE5\xBC\xB5\xE5\xAD\x90\xE3\x82"
    "\x92\xE9\x81\xB8\xE6\x8A\x9E(DEL\xE3\x81\xA7\xE5\x89\x8A\xE9\x99\xA4)";
constexpr const char* kHintMethod =  // 削除方法を指定
    "\xE5\x89\x8A\xE9\x99\xA4\xE6\x96\xB9\xE6\xB3\x95\xE3\x82\x92\xE6\x8C\x87\xE5\xAE\x9A";
// ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟすると, with the full-width middle dot U+30FB.
#define HINT_FILE1_OPEN                                                                          \
  "\xEF\xBE\x8C\xEF\xBD\xAB\xEF\xBE\x99\xEF\xBE\x80\xEF\xBE\x9E\xE3\x83\xBB\xEF\xBE\x8C\xEF\xBD" \
  "\xA7\xEF\xBD\xB2\xEF\xBE\x99\xE3\x82\x92\xEF\xBE\x84\xEF\xBE\x9E\xEF\xBE\x97\xEF\xBD\xAF\xEF" \
  "\xBD\xB8\xEF\xBE\x9E\xEF\xBE\x84\xEF\xBE\x9E\xEF\xBE\x9B\xEF\xBD\xAF\xEF\xBE\x8C\xEF\xBE\x9F" \
  "\xE3\x81\x99\xE3\x82\x8B\xE3\x81\xA8"
#define HINT_FILE1_CLOSE "\xE3\x82\x92\xE5\x89\x8A\xE9\x99\xA4"  // を削除
constexpr const char* kHintFile1Tree =
    HINT_FILE1_OPEN "\xE4\xBB\xA5\xE4\xB8\x8B\xE3\x81\x99\xE3\x81\xB9\xE3\x81\xA6" HINT_FILE1_CLOSE;
constexpr const char* kHintFile1Folder = HINT_FILE1_OPEN
    "\xE6\x8C\x87\xE5\xAE\x9A\xEF\xBE\x8C\xEF\xBD\xAB\xEF\xBE\x99\xEF\xBE\x80\xEF\xBE\x9E\xE3\x81"
    "\xAE\xE3\x81\xBF" HINT_FILE1_CLOSE;

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Widgets print by their names when a comparison fails.
std::vector<std::string> NamesOf(const std::vector<QWidget*>& widgets) {
  std::vector<std::string> names;
  for (const QWidget* w : widgets)
    names.push_back(w ? w->objectName().toStdString() : std::string("(none)"));
  return names;
}

// Twips to pixels at the window's logical resolution, as it lays out.
int Px(int twips, const QWidget* w) { return TwipsToPixels(twips, w->logicalDpiX()); }

const ControlPlace& PlaceOf(std::string_view name) {
  for (const ControlPlace& p : WindowLayout::kControls)
    if (name == p.name) return p;
  ADD_FAILURE() << name << " has no place in the layout";
  return WindowLayout::kControls[0];
}

// The resolution the tests were started for: QT_FONT_DPI when it is set.
int ExpectedDpi() {
  const QByteArray set = qgetenv("QT_FONT_DPI");
  return set.isEmpty() ? 96 : set.toInt();
}

// The main window as the user gets it: shown, active, with the mouse and the
// keyboard going through the window system's delivery to whatever widget is
// under the pointer or has the focus.
class MainWindowTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // A resolution the platform ignored would test 96 dpi twice.
    ASSERT_EQ(form->logicalDpiX(), ExpectedDpi());
    ASSERT_EQ(form->logicalDpiY(), ExpectedDpi());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }

  // Moves the pointer to a point of a widget (its centre by default). The
  // move reaches the widget that is under the point, as a real one does.
  void MoveTo(QWidget* w, std::optional<QPoint> at = std::nullopt) {
    const QPoint local = at.value_or(w->rect().center());
    if (QCursor::pos() == w->mapToGlobal(local)) MoveTo(form, QPoint(1, 1));
    QTest::mouseMove(w, local);
  }
  // A point of the window's client area, in twips.
  void MoveToTwips(int left, int top) { MoveTo(form, QPoint(Px(left, form), Px(top, form))); }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  std::string Hint() const { return Utf8(c().StatusBar1->Text()); }

  // The widget the user sees at the centre of w, whatever lies over it.
  QWidget* SeenAt(const QWidget* w) const {
    return form->childAt(w->mapTo(form, w->rect().center()));
  }

  // A point on the frame's own surface: right of its controls, level with
  // the first radio button, where nothing inside the frame reaches.
  QPoint FrameSurface() const {
    return QPoint(c().Frame1->width() - Px(60, form), c().Option1[0]->geometry().center().y());
  }
  QPoint FrameCaption() const {
    QStyleOptionGroupBox option;
    option.initFrom(c().Frame1);
    option.text = c().Frame1->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return c()
        .Frame1->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, c().Frame1)
        .center();
  }
};

// ---------------------------------------------------------------------------
// A fresh start

class FreshStartTest : public MainWindowTest {
 protected:
  void SetUp() override {
    tree.File("report.doc");
    tree.File("report.doc.bak");
    tree.File(".hidden.bak");
    tree.Folder("sub");
    saved = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(tree.Root()));
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QDir::setCurrent(saved);
  }
  TempTree tree;
  QString saved;
};

TEST_F(FreshStartTest, window_opens_in_its_initial_state) {
  EXPECT_EQ(Utf8(Caption(form)), "BakSweep");
  EXPECT_EQ(Utf8(form->windowTitle()), "BakSweep");
  EXPECT_FALSE(c().Option1[0]->isChecked());
  EXPECT_TRUE(c().Option1[1]->isChecked());
  EXPECT_TRUE(c().Check1->isChecked());
  EXPECT_FALSE(c().Command1->isVisible());
  EXPECT_TRUE(c().Text1->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), c().List1);
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(c().File1->Path(), tree.Root());
  ASSERT_EQ(c().File1->ListCount(), 2u);
  std::set<std::string> listed{c().File1->List(0), c().File1->List(1)};
  EXPECT_EQ(listed, (std::set<std::string>{"report.doc", "report.doc.bak"}));
}

TEST_F(MainWindowTest, window_keeps_its_size_and_can_be_minimised_but_not_maximised) {
  EXPECT_EQ(form->size(), TwipsToPixels(WindowLayout::kClientArea, form->logicalDpiX()).size());
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form->windowIcon().availableSizes(),
            (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

// ---------------------------------------------------------------------------
// Layout

TEST_F(MainWindowTest, every_control_stands_where_the_layout_places_it) {
  form->SetBusy(true);  // shows the cancel button as well
  const int dpi = form->logicalDpiX();
  for (const ControlPlace& p : WindowLayout::kControls) {
    SCOPED_TRACE(p.name);
    const auto* control = form->findChild<QWidget*>(QLatin1StringView(p.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), p.container);
    // Every edge where its own twips put it.
    EXPECT_EQ(control->geometry(), TwipsToPixels(p.place, dpi));
    EXPECT_TRUE(control->isVisible());
  }
  // And no control of the window or of the option group without a place.
  for (const QWidget* container :
       {static_cast<const QWidget*>(form), static_cast<const QWidget*>(c().Frame1)}) {
    for (const QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      SCOPED_TRACE(control->objectName().toStdString());
      EXPECT_EQ(PlaceOf(control->objectName().toStdString()).container,
                container->objectName().toStdString());
    }
  }
  // The status bar runs along the bottom edge over the whole width.
  EXPECT_EQ(c().StatusBar1->geometry().bottom(), form->rect().bottom());
  EXPECT_EQ(c().StatusBar1->width(), form->width());
  EXPECT_EQ(Utf8(c().Frame1->title()), kOption);
}

// The rounding of the layout at resolutions no test screen runs at: a
// control that ends at its container's edge in twips ends there in pixels,
// and none passes it.
TEST(TwipLayoutTest, no_control_passes_its_containers_border_at_any_resolution) {
  const TwipsRect& window = WindowLayout::kClientArea;
  for (int dpi = 48; dpi <= 480; ++dpi) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    const QRect client(QPoint(0, 0), TwipsToPixels(window, dpi).size());
    EXPECT_EQ(client.size(),
              QSize(TwipsToPixels(window.width, dpi), TwipsToPixels(window.height, dpi)));
    for (const ControlPlace& p : WindowLayout::kControls) {
      SCOPED_TRACE(p.name);
      const QRect area =
          std::string_view(p.container) == "Form1"
              ? client
              : QRect(QPoint(0, 0), TwipsToPixels(PlaceOf(p.container).place, dpi).size());
      EXPECT_TRUE(area.contains(TwipsToPixels(p.place, dpi)));
    }
    // The status bar lies along the bottom edge over the whole width.
    const QRect bar = TwipsToPixels(PlaceOf("StatusBar1").place, dpi);
    EXPECT_EQ(bar.bottom(), client.bottom());
    EXPECT_EQ(bar.left(), client.left());
    EXPECT_EQ(bar.right(), client.right());
  }
}

TEST_F(MainWindowTest, every_hint_fits_the_status_bar_in_the_bars_own_font) {
  const QRect barPlace = c().StatusBar1->geometry();
  const QLabel* label = c().StatusBar1->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  // Measured in a font that fontconfig had substituted, the widths would
  // say nothing about the font the window asks for.
  ASSERT_EQ(QFontInfo(label->font()).family().toStdString(), "Noto Sans CJK JP");
  const char* const hints[] = {kHintText1, kHintList1, kHintMethod, kHintFile1Tree,
                               kHintFile1Folder};
  for (const char* hint : hints) {
    SCOPED_TRACE(hint);
    c().StatusBar1->SetText(QString::fromUtf8(hint));
    QCoreApplication::processEvents();
    ASSERT_EQ(Hint(), hint);
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
    EXPECT_LE(std::max(metrics.horizontalAdvance(label->text()),
                       metrics.boundingRect(label->text()).width()),
              room.width());
    EXPECT_LE(metrics.height(), room.height());
    EXPECT_TRUE(c().StatusBar1->rect().contains(label->geometry()));
    // The bar keeps its place along the bottom and its width.
    EXPECT_EQ(c().StatusBar1->geometry(), barPlace);
  }
}

TEST_F(MainWindowTest, every_caption_is_byte_exact) {
  const std::pair<QString, const char*> captions[] = {
      {c().Frame1->title(), kOption},
      {c().Option1[0]->text(), kFolderOnly},
      {c().Option1[1]->text(), kWholeTree},
      {c().Check1->text(), kToTrash},
      {c().Command1->text(), kCancel},
      {InWindow(MessageId::kHintText1), kHintText1},
      {InWindow(MessageId::kHintList1), kHintList1},
      {InWindow(MessageId::kHintMethod), kHintMethod},
      {InWindow(Message(MessageId::kHintFile1).With(MessageId::kOption1Tree)), kHintFile1Tree},
      {InWindow(Message(MessageId::kHintFile1).With(MessageId::kOption1Folder)), kHintFile1Folder},
  };
  for (const auto& [shown, bytes] : captions) EXPECT_EQ(Utf8(shown), bytes);
}

// ---------------------------------------------------------------------------
// Hints

class HintTest;
struct HintCase {
  const char* trigger;
  std::function<void(HintTest&)> act;
  const char* expected;  // null: the text shown before stays
};

// A failing case names its trigger.
void PrintTo(const HintCase& hc, std::ostream* os) { *os << hc.trigger; }

// Every case starts from a known hint; the text the trigger must leave.
class HintTest : public MainWindowTest, public ::testing::WithParamInterface<HintCase> {
 public:
  using MainWindowTest::c;
  using MainWindowTest::Click;
  using MainWindowTest::form;
  using MainWindowTest::FrameCaption;
  using MainWindowTest::FrameSurface;
  using MainWindowTest::Key;
  using MainWindowTest::MoveTo;
  using MainWindowTest::MoveToTwips;
};

TEST_P(HintTest, trigger_sets_its_hint_or_leaves_the_text) {
  const HintCase& hc = GetParam();
  // A hint to begin with that no case expects as its own result.
  MoveTo(c().StatusBar1);
  c().StatusBar1->SetText(QStringLiteral("before"));
  hc.act(*this);
  EXPECT_EQ(Hint(), hc.expected ? hc.expected : "before") << hc.trigger;
}

const HintCase kHintCases[] = {
    {"over Text1", [](HintTest& t) { t.MoveTo(t.c().Text1); }, kHintText1},
    {"over Text1 while typing in it",
     [](HintTest& t) {
       t.c().Text1->setFocus();
       QTest::keyClicks(t.c().Text1, "tmp");
       t.MoveTo(t.c().Text1, QPoint(3, 3));
     },
     kHintText1},
    {"over an empty part of List1", [](HintTest& t) { t.MoveTo(t.c().List1->viewport()); },
     kHintList1},
    {"over an entry of List1",
     [](HintTest& t) {
       t.MoveTo(t.c().List1->viewport(),
                t.c().List1->visualRect(t.c().List1->model()->index(0, 0)).center());
     },
     kHintList1},
    {"over the border of List1", [](HintTest& t) { t.MoveTo(t.c().List1, QPoint(0, 0)); },
     kHintList1},
    {"over the surface of Frame1", [](HintTest& t) { t.MoveTo(t.c().Frame1, t.FrameSurface()); },
     kHintMethod},
    {"over the caption of Frame1", [](HintTest& t) { t.MoveTo(t.c().Frame1, t.FrameCaption()); },
     kHintMethod},
    {"Option1(0) clicked", [](HintTest& t) { t.Click(t.c().Option1[0]); }, kHintMethod},
    {"Option1(1) clicked after Option1(0)",
     [](HintTest& t) {
       t.c().Option1[0]->setChecked(true);
       t.c().StatusBar1->SetText(QStringLiteral("before"));
       t.Click(t.c().Option1[1]);
     },
     kHintMethod},
    {"Option1(0) chosen with an arrow key",
     [](HintTest& t) {
       t.c().Option1[1]->setFocus();
       t.Key(Qt::Key_Up);
       ASSERT_TRUE(t.c().Option1[0]->isChecked());
     },
     kHintMethod},
    {"over File1, whole tree selected", [](HintTest& t) { t.MoveTo(t.c().File1->viewport()); },
     kHintFile1Tree},
    {"over File1, folder only selected",
     [](HintTest& t) {
       t.Click(t.c().Option1[0]);
       t.MoveTo(t.c().File1->viewport());
     },
     kHintFile1Folder},
    {"over the border of File1", [](HintTest& t) { t.MoveTo(t.c().File1, QPoint(0, 0)); },
     kHintFile1Tree},
    {"over Check1", [](HintTest& t) { t.MoveTo(t.c().Check1); }, nullptr},
    {"Check1 clicked", [](HintTest& t) { t.Click(t.c().Check1); }, nullptr},
    {"over Option1(0) without selecting it", [](HintTest& t) { t.MoveTo(t.c().Option1[0]); },
     nullptr},
    {"over the selected Option1(1)", [](HintTest& t) { t.MoveTo(t.c().Option1[1]); }, nullptr},
    {"Option1(1) clicked while it is selected", [](HintTest& t) { t.Click(t.c().Option1[1]); },
     nullptr},
    {"focus tabbed onto the selected Option1(1)",
     [](HintTest& t) {
       t.c().Text1->setFocus();
       t.Key(Qt::Key_Tab);
       ASSERT_EQ(QApplication::focusWidget(), t.c().Option1[1]);
     },
     nullptr},
    {"over the window's background between the columns",
     [](HintTest& t) { t.MoveToTwips(2040, 1500); }, nullptr},
    {"over the window's background below the frame", [](HintTest& t) { t.MoveToTwips(1000, 1380); },
     nullptr},
    {"over the status bar", [](HintTest& t) { t.MoveTo(t.c().StatusBar1); }, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Hints, HintTest, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                           std::string name;
                           for (const char* p = info.param.trigger; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST_F(MainWindowTest, hint_is_set_at_every_move_not_only_on_entering) {
  // The pointer stays inside List1 while the keyboard changes the hint.
  MoveTo(c().List1->viewport(), QPoint(10, 10));
  ASSERT_EQ(Hint(), kHintList1);
  c().Option1[1]->setFocus();
  Key(Qt::Key_Up);
  ASSERT_EQ(Hint(), kHintMethod);
  MoveTo(c().List1->viewport(), QPoint(12, 11));
  EXPECT_EQ(Hint(), kHintList1);
}

TEST_F(MainWindowTest, file_list_hint_names_the_scope_selected_at_that_moment) {
  MoveTo(c().File1->viewport(), QPoint(10, 10));
  ASSERT_EQ(Hint(), kHintFile1Tree);
  c().Option1[1]->setFocus();
  Key(Qt::Key_Up);  // the pointer never leaves File1
  ASSERT_EQ(Hint(), kHintMethod);
  MoveTo(c().File1->viewport(), QPoint(11, 12));
  EXPECT_EQ(Hint(), kHintFile1Folder);
  Key(Qt::Key_Down);
  MoveTo(c().File1->viewport(), QPoint(12, 12));
  EXPECT_EQ(Hint(), kHintFile1Tree);
}

TEST_F(MainWindowTest, leaving_a_control_for_the_background_keeps_its_hint) {
  MoveTo(c().List1->viewport());
  MoveToTwips(2050, 2000);
  EXPECT_EQ(Hint(), kHintList1);
}

// ---------------------------------------------------------------------------
// Tab order

TEST_F(MainWindowTest, tab_walks_the_controls_in_their_order_from_List1) {
  ASSERT_EQ(QApplication::focusWidget(), c().List1);
  const auto walk = [&](Qt::Key key, int steps) {
    std::vector<QWidget*> visited;
    for (int i = 0; i < steps; ++i) {
      Key(key);
      visited.push_back(QApplication::focusWidget());
    }
    return NamesOf(visited);
  };
  // The frame and the status bar take no focus, the cancel button is hidden,
  // and the option group is one stop: the selected radio button.
  EXPECT_EQ(walk(Qt::Key_Tab, 5),
            NamesOf({c().Text1, c().Option1[1], c().File1, c().Check1, c().List1}));
  EXPECT_EQ(walk(Qt::Key_Backtab, 5),
            NamesOf({c().Check1, c().File1, c().Option1[1], c().Text1, c().List1}));
  c().Option1[0]->setChecked(true);
  EXPECT_EQ(walk(Qt::Key_Tab, 3), NamesOf({c().Text1, c().Option1[0], c().File1}));
  EXPECT_EQ(walk(Qt::Key_Backtab, 1), NamesOf({c().Option1[0]}));
}

TEST_F(MainWindowTest, focus_chain_holds_the_controls_that_take_focus_in_the_table_order) {
  const std::set<QWidget*> controls = {c().List1, c().Text1,  c().Option1[0], c().Option1[1],
                                       c().File1, c().Check1, c().Command1};
  std::vector<QWidget*> chain = {c().List1};
  for (QWidget* w = c().List1->nextInFocusChain(); w != c().List1; w = w->nextInFocusChain())
    if (controls.count(w)) chain.push_back(w);
  EXPECT_EQ(NamesOf(chain), NamesOf({c().List1, c().Text1, c().Option1[0], c().Option1[1],
                                     c().File1, c().Check1, c().Command1}));
  EXPECT_EQ(c().Frame1->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(c().StatusBar1->focusPolicy(), Qt::NoFocus);
}

// ---------------------------------------------------------------------------
// List1 and the keyboard

// The entry List1 frames (its current one) and the one it has picked.
struct ListState {
  int framed, picked;
  bool operator==(const ListState&) const = default;
};
void PrintTo(const ListState& s, std::ostream* os) {
  *os << "framed " << s.framed << ", picked " << s.picked;
}

class ListKeysTest : public MainWindowTest {
 protected:
  ListState State() const {
    return {c().List1->currentIndex().isValid() ? c().List1->currentIndex().row() : -1,
            c().List1->PickedEntry()};
  }
  // What Delete asks about, if it asks.
  std::vector<ScriptedMessageBox::Shown> DeleteAsks() {
    boxes.shown.clear();
    boxes.answers = {MsgAnswer::kNo};
    QTest::keyClick(c().List1, Qt::Key_Delete);
    boxes.answers.clear();
    return boxes.shown;
  }
  static ScriptedMessageBox::Shown Asked(const char* entry) {
    return {
        InWindow(
            Message(MessageId::kAsItIs).With(QString::fromUtf8(entry)).Then(MessageId::kDeleteAsk)),
        MsgIcon::kQuestion | MsgButtons::kYesNo};
  }
};

TEST_F(ListKeysTest, at_start_no_entry_is_framed_and_delete_asks_nothing) {
  ASSERT_EQ(QApplication::focusWidget(), c().List1);
  EXPECT_EQ(State(), (ListState{-1, -1}));
  EXPECT_TRUE(DeleteAsks().empty());
  // Nor when the focus comes back by the keyboard.
  Key(Qt::Key_Tab);
  Key(Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), c().List1);
  EXPECT_EQ(State(), (ListState{-1, -1}));
}

TEST_F(ListKeysTest, keys_act_on_the_framed_entry) {
  struct Case {
    const char* name;
    std::vector<Qt::Key> keys;
    ListState after;
    const char* deleteAsksAbout;
  };
  const Case cases[] = {
      {"Down picks the first entry", {Qt::Key_Down}, {0, 0}, "bak"},
      {"Up picks the first entry", {Qt::Key_Up}, {0, 0}, "bak"},
      {"a second Down the second", {Qt::Key_Down, Qt::Key_Down}, {1, 1}, "xlk"},
      {"End the last", {Qt::Key_End}, {1, 1}, "xlk"},
      {"Down, Down, Up the first", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {0, 0}, "bak"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    c().List1->Pick(-1);
    ASSERT_EQ(State(), (ListState{-1, -1}));
    for (Qt::Key key : tc.keys) QTest::keyClick(c().List1, key);
    EXPECT_EQ(State(), tc.after);
    EXPECT_EQ(DeleteAsks(), (std::vector<ScriptedMessageBox::Shown>{Asked(tc.deleteAsksAbout)}));
  }
}

TEST_F(ListKeysTest, a_click_picks_and_frames_the_same_entry) {
  const QRect second = c().List1->visualRect(c().List1->model()->index(1, 0));
  // On the text, away from the check box.
  QTest::mouseClick(c().List1->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(State(), (ListState{1, 1}));
  EXPECT_EQ(DeleteAsks(), (std::vector<ScriptedMessageBox::Shown>{Asked("xlk")}));
}

// The check the user sets in List1 is the list's own, which the next run
// and the saved file read: by the mouse on an entry's check box, by Space
// on the picked entry.
TEST_F(ListKeysTest, the_users_check_in_the_list_changes_the_entry) {
  struct Case {
    const char* name;
    std::function<void()> gesture;
    Entries after;
  };
  const Case cases[] = {
      {"a click on the check box of xlk",
       [this] {
         const QRect xlk = c().List1->visualRect(c().List1->model()->index(1, 0));
         const QPoint box(xlk.left() + xlk.height() / 2, xlk.center().y());
         QTest::mouseClick(c().List1->viewport(), Qt::LeftButton, {}, box);
       },
       {{"bak", true}, {"xlk", false}}},
      {"Space on the picked bak",
       [this] {
         Key(Qt::Key_Down);
         Key(Qt::Key_Space);
       },
       {{"bak", false}, {"xlk", true}}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    SetList({{"bak", true}, {"xlk", true}});
    c().List1->setFocus();
    tc.gesture();
    EXPECT_EQ(List(), tc.after) << "as the list shows it";
    Entries held;
    for (const ExtensionList::Entry& entry : Extensions().Entries())
      held.emplace_back(entry.text, entry.checked);
    EXPECT_EQ(held, tc.after) << "as the list holds it";
  }
}

TEST_F(ListKeysTest, after_a_removal_nothing_is_framed_until_the_next_pick) {
  Key(Qt::Key_Down);
  ASSERT_EQ(State(), (ListState{0, 0}));
  boxes.answers = {MsgAnswer::kYes};
  QTest::keyClick(c().List1, Qt::Key_Delete);
  ASSERT_EQ(Extensions().Count(), 1);
  EXPECT_EQ(State(), (ListState{-1, -1}));
  EXPECT_TRUE(DeleteAsks().empty());
  Key(Qt::Key_Down);
  EXPECT_EQ(State(), (ListState{0, 0}));
  EXPECT_EQ(DeleteAsks(), (std::vector<ScriptedMessageBox::Shown>{Asked("xlk")}));
}

// ---------------------------------------------------------------------------
// The busy state

class BusyStateTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    tree.File("a/x.bak");
    tree.File("a/b/y.bak");
  }
  TempTree tree;
};

TEST_F(BusyStateTest, run_locks_the_inputs_shows_the_cancel_button_and_freezes_hints) {
  MoveTo(c().File1->viewport());
  const std::string before = Hint();
  ASSERT_EQ(before, kHintFile1Tree);
  int checked = 0;
  pump.onPump = [&](int) {
    if (checked++) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{c().File1, c().Option1[0], c().Option1[1], c().Check1,
                                         c().Frame1, c().Text1, c().List1, c().StatusBar1})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(c().Command1->isVisible());
    EXPECT_TRUE(c().Command1->isEnabled());
    // The cancel button lies above the radio buttons and most of Check1;
    // the frame's caption stays in sight.
    EXPECT_EQ(SeenAt(c().Option1[0]), c().Command1);
    EXPECT_EQ(SeenAt(c().Option1[1]), c().Command1);
    EXPECT_EQ(SeenAt(c().Check1), c().Command1);
    const QRect check = QRect(c().Check1->mapTo(form, QPoint()), c().Check1->size());
    const QRect covered = check.intersected(c().Command1->geometry());
    EXPECT_GT(covered.width() * covered.height() * 2, check.width() * check.height());
    EXPECT_EQ(form->childAt(c().Frame1->mapTo(form, FrameCaption())), c().Frame1);
    // Wherever the pointer goes, the bar keeps its text.
    MoveTo(c().Text1);
    MoveTo(c().List1->viewport());
    MoveTo(c().Frame1, FrameSurface());
    MoveTo(c().File1->viewport(), QPoint(3, 3));
    MoveTo(c().Command1);
    EXPECT_EQ(Hint(), before);
    // Escape is not bound to the cancel button.
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(boxes.shown.empty());
  };
  ASSERT_TRUE(Drop({tree.Path("a")}));
  ASSERT_GT(checked, 0);
  EXPECT_FALSE(tree.Exists("a/b/y.bak"));  // Escape did not stop the run

  // Once the run has ended the radio buttons are in sight and hints work.
  EXPECT_FALSE(c().Command1->isVisible());
  EXPECT_EQ(SeenAt(c().Option1[0]), c().Option1[0]);
  EXPECT_EQ(SeenAt(c().Option1[1]), c().Option1[1]);
  EXPECT_EQ(Utf8(Caption(form)), "BakSweep");
  MoveTo(c().Text1);
  EXPECT_EQ(Hint(), kHintText1);
  Click(c().Option1[0]);
  EXPECT_EQ(Hint(), kHintMethod);
}

// ---------------------------------------------------------------------------
// Drops

// A drop as the window system delivers it: to the window, at a point, and
// from there to the widget under it that takes drops.
bool DropOnWindow(QWidget* window, QPoint at, const QMimeData& data) {
  QWindow* handle = window->windowHandle();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  if (!enter.isAccepted() && !move.isAccepted()) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(handle, &leave);
    return false;
  }
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &drop);
  return drop.isAccepted();
}

TEST_F(MainWindowTest, only_the_file_list_takes_drops) {
  TempTree tree;
  tree.File("keep.bak");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(tree.Root()))});
  data.setText(QStringLiteral("dropped text"));
  QSignalSpy drops(c().File1, &FileListBox::OLEDragDrop);
  const auto at = [&](QWidget* w, std::optional<QPoint> p = std::nullopt) {
    return w->mapTo(form, p.value_or(w->rect().center()));
  };
  const std::pair<const char*, QPoint> refused[] = {
      {"Text1", at(c().Text1)},
      {"List1", at(c().List1->viewport())},
      {"an entry of List1",
       at(c().List1->viewport(), c().List1->visualRect(c().List1->model()->index(0, 0)).center())},
      {"Frame1", at(c().Frame1, FrameSurface())},
      {"Option1(0)", at(c().Option1[0])},
      {"Check1", at(c().Check1)},
      {"the status bar", at(c().StatusBar1)},
      {"the background", QPoint(Px(2040, form), Px(1500, form))},
  };
  for (const auto& [where, point] : refused) {
    EXPECT_FALSE(DropOnWindow(form, point, data)) << where;
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(drops.count(), 0);
  EXPECT_TRUE(c().Text1->text().isEmpty());
  EXPECT_EQ(Extensions().Count(), 2);
  EXPECT_TRUE(tree.Exists("keep.bak"));

  EXPECT_TRUE(DropOnWindow(form, at(c().File1->viewport()), data));
  QCoreApplication::processEvents();  // the queued run
  EXPECT_EQ(drops.count(), 1);
  EXPECT_FALSE(tree.Exists("keep.bak"));
}

}  // namespace
