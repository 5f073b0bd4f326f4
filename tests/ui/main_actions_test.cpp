// The lists' handlers and the actions: which entry an action uses, the
// address it composes, what it does to the keyword box.

#include "MainFixture.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

class MainActions : public MainFixture {};

TEST_F(MainActions, ChoosingACategoryShowsItsFirstEngineWithLogoAndButtons) {
  Start(CatalogueContent(folder));

  Choose(Categories(), "reference");
  EXPECT_EQ(Lines(Engines()), (Strings{"wiki"}));
  EXPECT_EQ(Selected(Engines()), "wiki");
  EXPECT_EQ(record.Catalogue.CurrentEngine, 4);
  // wiki's logo does not load: the picture before it stays.
  EXPECT_EQ(LogoColour(), QColor(220, 0, 0));
  EXPECT_TRUE(Shows(main_controls::kAdvanced));
  EXPECT_TRUE(Shows(main_controls::kLogo));
  EXPECT_FALSE(Shows(main_controls::kSearch));  // a suffix alone does not show it

  Choose(Categories(), "Web");
  EXPECT_EQ(Selected(Engines()), "Archive");
  EXPECT_EQ(record.Catalogue.CurrentEngine, 6);
  EXPECT_FALSE(LogoColour().isValid());  // an empty path clears the picture
  EXPECT_FALSE(Shows(main_controls::kLogo));
  EXPECT_TRUE(Shows(main_controls::kAdvanced));
  EXPECT_FALSE(Shows(main_controls::kSearch));

  Choose(Engines(), "Google");
  EXPECT_EQ(record.Catalogue.CurrentEngine, 1);
  EXPECT_EQ(LogoColour(), QColor(0, 200, 0));
  EXPECT_TRUE(Shows(main_controls::kLogo));
  EXPECT_TRUE(Shows(main_controls::kAdvanced));
  EXPECT_TRUE(Shows(main_controls::kSearch));
}

TEST_F(MainActions, SearchAddressIsPrefixKeywordsWithBlanksAsPlusAndSuffix) {
  Start(CatalogueContent(folder));  // Bing: "http://b.test/s?q=" ... "&form=x"
  const struct {
    std::string typed;
    std::string address;
  } cases[] = {
      {"new york", "http://b.test/s?q=new+york&form=x"},
      {"", "http://b.test/s?q=&form=x"},
      {" lead", "http://b.test/s?q=+lead&form=x"},
      {"trail ", "http://b.test/s?q=trail+&form=x"},
      {"a  b", "http://b.test/s?q=a++b&form=x"},
      {"R&D?x=1", "http://b.test/s?q=R&D?x=1&form=x"},
      {"Zürich €", "http://b.test/s?q=Zürich+€&form=x"},
      {"a+b", "http://b.test/s?q=a+b&form=x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    services.opener.opened.clear();
    Type(c.typed);
    Click(main_controls::kSearch);
    ASSERT_EQ(services.opener.opened.size(), 1u);
    EXPECT_EQ(services.opener.opened[0].address, c.address);
    EXPECT_EQ(record.PendingAddress, c.address);
    EXPECT_EQ(services.opener.opened[0].browser, "NN");
    EXPECT_EQ(record.ActionEngine, 2);
    // The box keeps the text as typed and gets the focus back.
    EXPECT_EQ(Utf8(Keywords()->lineEdit()->text()), c.typed);
    EXPECT_EQ(QApplication::focusWidget(), Keywords());
  }
  // The empty box added nothing to the history.
  EXPECT_EQ(History(), (Strings{"a+b", "Zürich €", "R&D?x=1", "a  b", "trail "}));
}

TEST_F(MainActions, EnterSearchesOncePerPressEvenWithTheSearchButtonHidden) {
  IniContent content = CatalogueContent(folder);
  content.startup = "4";  // wiki: no prefix, suffix "#end"
  Start(content);
  ASSERT_FALSE(Shows(main_controls::kSearch));

  Type("two words");
  PressEnter();
  EXPECT_EQ(services.opener.Addresses(), (Strings{"two+words#end"}));

  // A press sent to the edit field itself travels on to the box: still one search.
  QTest::keyClick(Keywords()->lineEdit(), Qt::Key_Enter);
  EXPECT_EQ(services.opener.Addresses(), (Strings{"two+words#end", "two+words#end"}));

  // The box's own list is the history alone: Enter never adds the text twice.
  EXPECT_EQ(Lines(Keywords()), (Strings{"two words"}));
}

TEST_F(MainActions, EnterWithCtrlShiftOrAltIsNoSearchTheKeypadsEnterIs) {
  Start(CatalogueContent(folder));  // Bing
  Type("x");
  for (const Qt::KeyboardModifier held :
       {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
    QTest::keyClick(Keywords(), Qt::Key_Return, held);
    QTest::keyClick(Keywords(), Qt::Key_Enter, held | Qt::KeypadModifier);
  }
  EXPECT_TRUE(services.opener.opened.empty());
  QTest::keyClick(Keywords(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(services.opener.Addresses(), (Strings{"http://b.test/s?q=x&form=x"}));
}

TEST_F(MainActions, OnlyPlainEnterSearches) {
  IniContent content = CatalogueContent(folder);
  content.startup = "1";
  Start(content);
  Type("words");
  QTest::keyClick(Keywords(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(Keywords(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(Keywords(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
  EXPECT_TRUE(services.opener.opened.empty());
  // The keypad's Enter is the same key.
  QTest::keyClick(Keywords(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(services.opener.Addresses(), (Strings{"http://g.test/?q=words"}));
}

TEST_F(MainActions, EnterOnAFocusedButtonClicksIt) {
  IniContent content = CatalogueContent(folder);
  content.startup = "1";
  Start(content);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    Button(main_controls::kLogo)->setFocus();
    QTest::keyClick(Button(main_controls::kLogo), key);
  }
  EXPECT_EQ(services.opener.Addresses(), (Strings{"http://g.test/", "http://g.test/"}));
  Button(main_controls::kSetup)->setFocus();
  QTest::keyClick(Button(main_controls::kSetup), Qt::Key_Return);
  EXPECT_TRUE(Windows().HasSetup() && Windows().Setup().Frame().IsVisible());
}

TEST_F(MainActions, TheFocusedListOrKeywordBoxIsOutlinedInItsTextColour) {
  Start(CatalogueContent(folder));
  // The window's top pixel row lies on the outline of both lists.
  const struct {
    QComboBox* control;
    QColor text;
    QPoint inside;  // a point of the outline, in the window
  } cases[] = {
      {Categories(), QColor(0, 255, 255), {Categories()->geometry().center().x(), 0}},
      {Engines(), QColor(128, 255, 255), {Engines()->geometry().center().x(), 0}},
      {Keywords(),
       QColor(255, 255, 0),
       {Keywords()->geometry().center().x(), Keywords()->geometry().bottom() - 1}},
  };
  for (const auto& c : cases) {
    c.control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(c.control->hasFocus());
    EXPECT_EQ(MainWidget().grab().toImage().pixelColor(c.inside), c.text)
        << Utf8(c.control->objectName());
  }
  // Without the focus the line goes.
  Button(main_controls::kQuit)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_NE(MainWidget().grab().toImage().pixelColor(cases[1].inside), cases[1].text);
}

TEST_F(MainActions, HomeAndAdvancedPagesOpenTheirAddressesAndLeaveTheKeywordsAlone) {
  IniContent content = CatalogueContent(folder);
  content.startup = "1";
  content.history = {"older"};
  Start(content);
  Type("untouched");

  Click(main_controls::kLogo);
  Click(main_controls::kAdvanced);
  EXPECT_EQ(services.opener.Addresses(), (Strings{"http://g.test/", "http://g.test/adv"}));
  EXPECT_EQ(record.ActionEngine, 1);
  EXPECT_EQ(Utf8(Keywords()->lineEdit()->text()), "untouched");
  EXPECT_EQ(History(), (Strings{"older"}));
  EXPECT_EQ(Lines(Keywords()), (Strings{"older"}));
}

TEST_F(MainActions, ActionEngineFollowsTheListsNotTheLastActivation) {
  Start(CatalogueContent(folder));
  Choose(Categories(), "Reference");  // Britannica
  Type("x");
  PressEnter();
  Choose(Engines(), "Wikipedia");
  PressEnter();
  EXPECT_EQ(services.opener.Addresses(),
            (Strings{"http://br.test/?q=x", "http://w.test/?s=x&go=1"}));
  EXPECT_EQ(record.ActionEngine, 3);
}

TEST_F(MainActions, HistoryKeepsFiveDistinctNewestFirstAndTheBoxMirrorsIt) {
  IniContent content = CatalogueContent(folder);
  content.history = {"b", "a"};
  Start(content);
  EXPECT_EQ(Lines(Keywords()), (Strings{"b", "a"}));
  EXPECT_EQ(Utf8(Keywords()->lineEdit()->text()), "");

  const auto search = [&](const std::string& text) {
    Type(text);
    Click(main_controls::kSearch);
  };
  search("c");
  EXPECT_EQ(History(), (Strings{"c", "b", "a"}));
  search("a");  // listed already: order unchanged
  EXPECT_EQ(History(), (Strings{"c", "b", "a"}));
  search("A");  // letter case makes it another text
  search("d");
  search("e");
  EXPECT_EQ(History(), (Strings{"e", "d", "A", "c", "b"}));
  EXPECT_EQ(Lines(Keywords()), History());
  EXPECT_EQ(Utf8(Keywords()->lineEdit()->text()), "e");

  // The setup window's clearing reaches the box.
  record.History.ClearHistory();
  Main().HistoryChanged();
  EXPECT_EQ(Keywords()->count(), 0);
  EXPECT_EQ(Utf8(Keywords()->lineEdit()->text()), "e");
}

TEST_F(MainActions, SetupActionTakesTheShownEntryOpensSetupAndDisablesMain) {
  Start(CatalogueContent(folder));
  Choose(Categories(), "reference");
  record.Catalogue.CurrentEngine = 1;  // as if something else had moved it
  Click(main_controls::kSetup);
  EXPECT_EQ(record.Catalogue.CurrentEngine, 4);
  EXPECT_TRUE(Windows().HasSetup());
  EXPECT_TRUE(Windows().Setup().Frame().IsVisible());
  EXPECT_FALSE(MainWidget().isEnabled());

  Main().EnableAndFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWidget()));
  EXPECT_TRUE(MainWidget().isEnabled());
}

}  // namespace
}  // namespace fendrel::testing
