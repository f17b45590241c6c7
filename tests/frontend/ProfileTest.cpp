#include <SDL_keycode.h>

#include <algorithm>
#include <fstream>

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/ProfileFixture.h"

namespace {

// Folders directly inside a folder, by name.
std::vector<std::string> FolderNames(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_directory()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// First start: the dialog cannot be cancelled, an empty name does nothing, Return creates the
// profile, loads it and closes everything.
TEST_F(ProfileFixture, FirstStartCreatesTheFirstProfile) {
    Start();
    ASSERT_TRUE(add()->IsOpen());
    EXPECT_FALSE(add()->CanCancel);
    EXPECT_TRUE(ui()->IsFocused(add()->gameObject()));

    ClickUi(add()->gameObject(), "CancelButton");
    EXPECT_TRUE(add()->IsOpen());
    EXPECT_EQ(Buzzes(), 1);

    h.KeyDown(SDLK_RETURN);  // empty name, the field lost the keys to the cancel click
    h.StepFrames(1);
    EXPECT_TRUE(add()->IsOpen());
    EXPECT_TRUE(add()->ErrorShown());
    EXPECT_EQ(add()->ErrortextLabel->text(), add()->Lines.empty);
    EXPECT_TRUE(add()->inputField->isFocused());
    EXPECT_TRUE(FolderNames(Saves()).empty());

    TypeName(add()->gameObject(), "小明");
    h.KeyDown(SDLK_KP_ENTER);
    h.StepFrames(1);
    EXPECT_FALSE(add()->IsOpen());
    EXPECT_TRUE(add()->CanCancel);
    EXPECT_FALSE(ui()->ModalBackground->activeSelf());
    EXPECT_EQ(Current(), "小明");
    EXPECT_EQ(gm()->lastSavePath, Saves() + "/小明");
    EXPECT_EQ(NameInFolder("小明"), "小明");
    EXPECT_EQ(add()->inputField->text(), "");
    h.StepFrames(1);
    EXPECT_EQ(sign->NameText->text(), "小明!");
}

// A listed name buzzes and shows the error line for 3 s; confirming again restarts the 3 s.
TEST_F(ProfileFixture, ListedNameShowsTheErrorLineForThreeSeconds) {
    WriteProfile("Ann", "Ann");
    Start();
    OpenChooserBySign();
    ASSERT_TRUE(chooser->IsOpen());
    ClickUi(chooser->gameObject(), "AddButton");
    ASSERT_TRUE(add()->IsOpen());
    EXPECT_TRUE(add()->CanCancel);

    TypeName(add()->gameObject(), "Ann");
    ClickUi(add()->gameObject(), "ConfirmButton");
    EXPECT_TRUE(add()->ErrorShown());
    EXPECT_EQ(add()->ErrortextLabel->text(), "该名字已存在！");
    EXPECT_EQ(Buzzes(), 1);
    h.StepSeconds(2.0f);
    ClickUi(add()->gameObject(), "ConfirmButton");
    h.StepSeconds(2.0f);
    EXPECT_TRUE(add()->ErrorShown()) << "the second confirm restarted the 3 s";
    h.StepSeconds(1.1f);
    EXPECT_FALSE(add()->ErrorShown());
    EXPECT_EQ(FolderNames(Saves()), std::vector<std::string>{"Ann"});

    // Cancelling goes back to the chooser with the background behind it.
    ClickUi(add()->gameObject(), "CancelButton");
    EXPECT_FALSE(add()->IsOpen());
    EXPECT_TRUE(ui()->IsFocused(chooser->gameObject()));
}

// A folder kept by a renamed profile: the name passes the check and the new folder gets "kvd".
TEST_F(ProfileFixture, NewProfileAvoidsFoldersKeptByRenamedProfiles) {
    WriteProfile("Bob", "Rob");        // Bob was renamed Rob
    WriteProfile("Bobkvd", "Robert");  // and the next folder is taken as well
    Start();
    OpenChooserBySign();
    ClickUi(chooser->gameObject(), "AddButton");
    TypeName(add()->gameObject(), "Bob");
    ClickUi(add()->gameObject(), "ConfirmButton");
    EXPECT_FALSE(add()->IsOpen());
    EXPECT_EQ(NameInFolder("Bobkvdkvd"), "Bob");
    EXPECT_EQ(NameInFolder("Bob"), "Rob");
    EXPECT_EQ(Current(), "Bob");
    EXPECT_FALSE(chooser->IsOpen());
}

// Creating and renaming refuse the same typed names with the same error lines: the dialog stays
// open with the field taking the keys, and nothing changes on disk.
TEST_F(ProfileFixture, CreatingAndRenamingRefuseTheSameNames) {
    WriteProfile("Ann", "Ann");
    WriteProfile("Bob", "Bob");
    Start();
    const auto dataBefore = FolderNames(h.dataDir().string());
    const auto rootBefore = FolderNames(fs::path(Saves()).parent_path().string());
    const NameLines lines;
    const std::pair<const char*, std::string> cases[] = {
        {"", lines.empty},           {"Bob", lines.listed},        {"../x", lines.badCharacter},
        {"a/b", lines.badCharacter}, {"a\\b", lines.badCharacter}, {"a:b", lines.badCharacter},
        {"CON", lines.reserved},     {"lpt1", lines.reserved},     {"Nul.txt", lines.reserved},
        {"com9", lines.reserved},    {"..", lines.reserved},       {".", lines.reserved},
        {" a", lines.badEdge},       {"a ", lines.badEdge},        {"a.", lines.badEdge},
    };
    OpenChooserBySign();
    for (bool renaming : {false, true}) {
        NameDialog* dialog = renaming ? static_cast<NameDialog*>(edit()) : add();
        for (const auto& [name, line] : cases) {
            SCOPED_TRACE(std::string(renaming ? "rename to " : "create ") + "'" + name + "'");
            ClickUi(chooser->gameObject(), renaming ? "EditButton" : "AddButton");
            dialog->inputField->SetText(name);
            h.KeyDown(SDLK_RETURN);
            h.StepFrames(1);
            EXPECT_TRUE(dialog->IsOpen());
            EXPECT_TRUE(dialog->ErrorShown());
            EXPECT_EQ(dialog->ErrortextLabel->text(), line);
            EXPECT_TRUE(dialog->inputField->isFocused());
            ClickUi(dialog->gameObject(), "CancelButton");
            EXPECT_FALSE(dialog->IsOpen());
        }
    }
    EXPECT_EQ(FolderNames(Saves()), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(NameInFolder("Ann"), "Ann");
    EXPECT_EQ(NameInFolder("Bob"), "Bob");
    EXPECT_EQ(FolderNames(h.dataDir().string()), dataBefore);
    EXPECT_EQ(FolderNames(fs::path(Saves()).parent_path().string()), rootBefore);
    EXPECT_EQ(Current(), "Ann");

    EXPECT_TRUE(ProfileFiles::IsUsableName("com10"));
    EXPECT_TRUE(ProfileFiles::IsUsableName("玩家 一号"));
    EXPECT_TRUE(ProfileFiles::IsUsableName(std::string(20, 'a')));
    EXPECT_EQ(ProfileFiles::CheckName(std::string(21, 'a')), ProfileFiles::NameFault::TooLong);
    EXPECT_EQ(ProfileFiles::CheckName("a\tb"), ProfileFiles::NameFault::BadCharacter);
}

// Storage that ignores case (phones' shared storage, some desktops) would take "bob" for the
// folder of "Bob": such a name is refused with the duplicate line, when creating and renaming;
// a profile may still change the case of its own name.
TEST_F(ProfileFixture, ANameEqualButForCaseIsADuplicate) {
    WriteProfile("Ann", "Ann");
    WriteProfile("Bob", "Bob");
    Start();
    const NameLines lines;
    OpenChooserBySign();
    for (const char* name : {"bob", "BOB", "aNN"}) {
        SCOPED_TRACE(name);
        ClickUi(chooser->gameObject(), "AddButton");
        add()->inputField->SetText(name);
        h.KeyDown(SDLK_RETURN);
        h.StepFrames(1);
        EXPECT_TRUE(add()->IsOpen());
        EXPECT_EQ(add()->ErrortextLabel->text(), lines.listed);
        ClickUi(add()->gameObject(), "CancelButton");
    }
    ClickUi(chooser->gameObject(), "EditButton");  // the selected row: the current profile, Ann
    edit()->inputField->SetText("bOb");
    h.KeyDown(SDLK_RETURN);
    h.StepFrames(1);
    EXPECT_EQ(edit()->ErrortextLabel->text(), lines.listed);
    EXPECT_TRUE(edit()->IsOpen());
    edit()->inputField->SetText("ANN");
    h.KeyDown(SDLK_RETURN);
    h.StepFrames(1);
    EXPECT_FALSE(edit()->IsOpen());
    EXPECT_EQ(NameInFolder("Ann"), "ANN");
    EXPECT_EQ(FolderNames(Saves()), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(ProfileFiles::NewFolderPath("ann"), Saves() + "/annkvd");
}

// The chooser opens with the current profile first and selected, the others in listing order;
// confirming loads the selected profile again from its file.
TEST_F(ProfileFixture, ChooserOpensWithTheCurrentProfileFirstAndSelected) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    WriteProfile("C", "C");
    WriteProfile("Empty", "x");
    fs::remove(Saves() + "/Empty/Pinfo.kvd");  // a folder without a profile file is not listed
    Start();
    ASSERT_EQ(Current(), "A");
    chooser->LoadSave(*ProfileFiles::ReadProfile(Saves() + "/C"), Saves() + "/C");
    // The file changed behind the loaded record: confirming loads what the file says.
    UserSave onDisk = *ProfileFiles::ReadProfile(Saves() + "/C");
    onDisk.MoneyNum = 1234;
    ProfileFiles::WriteProfile(Saves() + "/C", onDisk);
    OpenChooserBySign();
    ASSERT_TRUE(chooser->IsOpen());
    EXPECT_TRUE(ui()->IsFocused(chooser->gameObject()));
    EXPECT_EQ(RowNamesInOrder(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(chooser->SelectedSaveOption.Get(), Row("C"));
    EXPECT_TRUE(Row("C")->IsSelectedColor());
    EXPECT_FALSE(Row("A")->IsSelectedColor());
    EXPECT_EQ(Row("A")->BackGround->color(), SaveOption::kRowColor);

    // Clicking a row selects it in the selected colour, the others go back to normal.
    ClickUi(Row("B")->gameObject(), "");
    EXPECT_EQ(chooser->SelectedSaveOption.Get(), Row("B"));
    EXPECT_TRUE(Row("B")->IsSelectedColor());
    EXPECT_FALSE(Row("C")->IsSelectedColor());
    ClickUi(Row("C")->gameObject(), "");

    ClickUi(chooser->gameObject(), "ConfirmButton");
    EXPECT_FALSE(chooser->IsOpen());
    EXPECT_FALSE(ui()->ModalBackground->activeSelf());
    EXPECT_TRUE(chooser->saveOptions.empty());
    EXPECT_EQ(gm()->LocalPlayerSave->MoneyNum, 1234);
}

// A damaged profile file keeps its folder off the list and breaks nothing.
TEST_F(ProfileFixture, DamagedProfileFileIsNotListed) {
    WriteProfile("A", "A");
    fs::create_directories(Saves() + "/Broken");
    { std::ofstream(Saves() + "/Broken/Pinfo.kvd") << "not a profile"; }
    Start();
    OpenChooserBySign();
    EXPECT_EQ(RowNamesInOrder(), std::vector<std::string>{"A"});
    EXPECT_TRUE(fs::exists(Saves() + "/Broken/Pinfo.kvd"));
}

// Rename: the same name changes nothing and closes the dialog; a good name changes only the name
// inside the file, and the list is rebuilt.
TEST_F(ProfileFixture, RenameKeepsTheFolder) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    Start();
    OpenChooserBySign();
    ClickUi(Row("B")->gameObject(), "");
    ClickUi(chooser->gameObject(), "EditButton");
    ASSERT_TRUE(edit()->IsOpen());
    EXPECT_EQ(edit()->inputField->text(), "B");
    ClickUi(edit()->gameObject(), "RenameButton");
    EXPECT_FALSE(edit()->IsOpen());
    EXPECT_FALSE(edit()->ErrorShown());
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_TRUE(ui()->IsFocused(chooser->gameObject()));
    EXPECT_EQ(NameInFolder("B"), "B");
    ClickUi(Row("B")->gameObject(), "");
    ClickUi(chooser->gameObject(), "EditButton");
    edit()->inputField->SetText("Bee");
    ClickUi(edit()->gameObject(), "RenameButton");
    EXPECT_EQ(NameInFolder("B"), "Bee");
    EXPECT_FALSE(fs::exists(Saves() + "/Bee"));
    EXPECT_EQ(RowNamesInOrder(), (std::vector<std::string>{"A", "Bee"}));
    EXPECT_EQ(Current(), "A");
}

// Renaming the loaded profile keeps it loaded under its new name.
TEST_F(ProfileFixture, RenamingTheLoadedProfileKeepsItLoaded) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    Start();
    OpenChooserBySign();
    ClickUi(chooser->gameObject(), "EditButton");
    edit()->inputField->SetText("Zed");
    ClickUi(edit()->gameObject(), "RenameButton");
    EXPECT_EQ(Current(), "Zed");
    EXPECT_EQ(gm()->lastSavePath, Saves() + "/A");
    EXPECT_EQ(NameInFolder("A"), "Zed");
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_EQ(RowNamesInOrder(), (std::vector<std::string>{"Zed", "B"}));
    h.StepFrames(1);
    EXPECT_EQ(sign->NameText->text(), "Zed!");
}

// Deleting through the shared confirmation panel: another player's profile, then the current
// one (the first listed is loaded), then the last one (the dialog opens and cancel only buzzes).
TEST_F(ProfileFixture, DeletingProfilesDownToNone) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    fs::create_directories(Saves() + "/B/extra/deeper");
    Start();
    OpenChooserBySign();

    ClickUi(Row("B")->gameObject(), "");
    ClickUi(chooser->gameObject(), "EditButton");
    ClickUi(edit()->gameObject(), "DeleteButton");
    ConfirmPanel* confirm = ui()->ConfirmPanel.Get();
    ASSERT_TRUE(confirm->IsShown());
    EXPECT_EQ(confirm->TitleText->text(), "确定删除该玩家？");
    EXPECT_EQ(confirm->ContentText->text(), "B");
    EXPECT_EQ(confirm->WarnText->text(), "*删除后将不可恢复*");
    EXPECT_TRUE(ui()->IsFocused(confirm->gameObject()));

    // No: the panel closes, the edit dialog stays open, nothing is removed.
    ClickUi(confirm->gameObject(), "NoButton");
    EXPECT_FALSE(confirm->IsShown());
    EXPECT_TRUE(edit()->IsOpen());
    EXPECT_TRUE(fs::exists(Saves() + "/B"));

    ClickUi(edit()->gameObject(), "DeleteButton");
    ClickUi(confirm->gameObject(), "YesButton");
    EXPECT_FALSE(fs::exists(Saves() + "/B"));
    EXPECT_FALSE(edit()->IsOpen());
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_EQ(RowNamesInOrder(), std::vector<std::string>{"A"});
    EXPECT_EQ(chooser->SelectedSaveOption.Get(), Row("A"));

    // The current profile, and with it the last one: the new-profile dialog, cancel refused.
    ClickUi(chooser->gameObject(), "EditButton");
    ClickUi(edit()->gameObject(), "DeleteButton");
    ClickUi(confirm->gameObject(), "YesButton");
    EXPECT_TRUE(FolderNames(Saves()).empty());
    EXPECT_FALSE(chooser->IsOpen());
    ASSERT_TRUE(add()->IsOpen());
    EXPECT_FALSE(add()->CanCancel);
    h.StepFrames(1);
    EXPECT_TRUE(ui()->IsFocused(add()->gameObject())) << "the dialog stays modal";
    const int buzzes = Buzzes();
    ClickUi(add()->gameObject(), "CancelButton");
    EXPECT_TRUE(add()->IsOpen());
    EXPECT_EQ(Buzzes(), buzzes + 1);

    TypeName(add()->gameObject(), "New");
    ClickUi(add()->gameObject(), "ConfirmButton");
    EXPECT_FALSE(add()->IsOpen());
    EXPECT_EQ(Current(), "New");
    EXPECT_FALSE(ui()->ModalBackground->activeSelf());
}

// Deleting the current profile while another exists loads the first listed one.
TEST_F(ProfileFixture, DeletingTheCurrentProfileLoadsTheFirstListed) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    Start();
    chooser->LoadSave(*ProfileFiles::ReadProfile(Saves() + "/B"), Saves() + "/B");
    OpenChooserBySign();
    ClickUi(chooser->gameObject(), "EditButton");
    ClickUi(edit()->gameObject(), "DeleteButton");
    ClickUi(ui()->ConfirmPanel->gameObject(), "YesButton");
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(gm()->lastSavePath, Saves() + "/A");
    EXPECT_EQ(SettingsName(), Saves() + "/A");
    EXPECT_FALSE(chooser->IsOpen());
    EXPECT_FALSE(ui()->ModalBackground->activeSelf());
}

// Deletion removes only a folder directly inside the saves folder.
TEST_F(ProfileFixture, DeleteRefusesPathsOutsideTheSavesFolder) {
    WriteProfile("A", "A");
    Start();
    const std::string outside = h.dataDir().string() + "/outside";
    fs::create_directories(outside + "/inner");
    fs::create_directory_symlink(outside, Saves() + "/Link");

    SaveOption* row = h.Make<SaveOption>("row");
    for (const std::string& path : {outside, Saves() + "/../../outside", Saves() + "/Link", Saves() + "/A/..",
                                    Saves(), Saves() + "/A/../A/.."}) {
        SCOPED_TRACE(path);
        row->Path = path;
        row->DeleteSave();
        EXPECT_TRUE(fs::exists(outside + "/inner"));
        EXPECT_TRUE(fs::exists(Saves() + "/A/Pinfo.kvd"));
    }
    EXPECT_TRUE(h.world().log().Contains("not removed"));

    row->Path = Saves() + "/Missing";
    row->DeleteSave();  // nothing there: nothing removed, no harm
    row->Path = Saves() + "/A";
    row->DeleteSave();
    EXPECT_FALSE(fs::exists(Saves() + "/A"));
}

// The sign: not pressable from the start of its roll-in until clip frame 40, nor while online;
// hovering swaps its board to the green picture.
TEST_F(ProfileFixture, SignOpensTheChooserOnlyWhenPressable) {
    WriteProfile("A", "A");
    Start();
    const eng::Vec2 board = sign->transform()->position() + eng::Vec2{0, -1.74f};
    sign->PlayAnimation();
    h.StepFrames(2);
    EXPECT_FALSE(sign->Collider->enabled());
    while (sign->clipController->currentFrame() < ChangeUser::kPressableFrame - 1) h.StepFrames(1);
    h.ClickWorld(board);
    EXPECT_FALSE(chooser->IsOpen());
    while (sign->clipController->currentFrame() < ChangeUser::kPressableFrame) h.StepFrames(1);
    EXPECT_TRUE(sign->Collider->enabled());

    gm()->isOnline = true;
    h.ClickWorld(board);
    EXPECT_FALSE(chooser->IsOpen());
    gm()->isOnline = false;

    h.PointerMove(eng::Camera::Main()->WorldToScreen(board));
    h.StepFrames(1);
    ASSERT_NE(sign->clipController->GetTexture("_EyeTex"), nullptr);
    EXPECT_EQ(sign->clipController->GetTexture("_EyeTex")->path, "art/startscene/WoodSignGreen.svg");
    h.ClickWorld(board);
    EXPECT_TRUE(chooser->IsOpen());
    // The chooser's modal background now covers the sign: the pointer left it.
    h.PointerMove(eng::Camera::Main()->WorldToScreen(board + eng::Vec2{8, 0}));
    h.StepFrames(1);
    const eng::Sprite* tex = sign->clipController->GetTexture("_EyeTex");
    EXPECT_TRUE(tex == nullptr || tex->empty());
    EXPECT_EQ(sign->NameText->text(), "A!");
}

// More profiles than the list box holds: six rows show, the wheel scrolls within the list.
TEST_F(ProfileFixture, LongListsScroll) {
    for (char c = 'A'; c <= 'H'; ++c) WriteProfile(std::string(1, c), std::string(1, c));
    Start();
    OpenChooserBySign();
    auto shown = [&] {
        std::string out;
        for (auto& r : chooser->saveOptions)
            if (r->transform()->localScale().x > 0) out += r->userSave.playerName;
        return out;
    };
    EXPECT_EQ(shown(), "ABCDEF");
    h.PointerMove(chooser->Content->GetComponent<eng::RectTransform>()->ScreenPosition());
    for (int i = 0; i < 4; ++i) {
        h.Wheel(-1);
        h.StepFrames(1);
    }
    EXPECT_EQ(shown(), "CDEFGH");
    ClickUi(chooser->gameObject(), "ScrollUp");
    EXPECT_EQ(shown(), "BCDEFG");
}

// Deleting another player's profile leaves the chooser open and still modal; answering no to the
// question leaves the edit dialog modal with its field taking the keys again.
TEST_F(ProfileFixture, DialogsStayModalUntilTheyClose) {
    WriteProfile("A", "A");
    WriteProfile("B", "B");
    WriteProfile("C", "C");
    Start();
    OpenChooserBySign();
    ClickUi(Row("B")->gameObject(), "");
    ClickUi(chooser->gameObject(), "EditButton");
    ClickUi(edit()->gameObject(), "DeleteButton");
    ConfirmPanel* confirm = ui()->ConfirmPanel.Get();

    ClickUi(confirm->gameObject(), "NoButton");
    EXPECT_TRUE(ui()->IsFocused(edit()->gameObject()));
    EXPECT_TRUE(edit()->inputField->isFocused());

    ClickUi(edit()->gameObject(), "DeleteButton");
    ClickUi(confirm->gameObject(), "YesButton");
    h.StepFrames(1);
    ASSERT_TRUE(chooser->IsOpen());
    EXPECT_EQ(RowNamesInOrder(), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(ui()->IsFocused(chooser->gameObject()));
    h.PointerMove({5, 5});  // a corner of the window, far from the chooser
    h.StepFrames(1);
    EXPECT_TRUE(eng::Input::Instance()->IsPointerOverUI()) << "the scene behind takes no click";
}

// The name field has the keys whenever its dialog opens, also from a click whose press and
// release fall in one frame, and again after every error line.
TEST_F(ProfileFixture, NameFieldsHaveTheKeysWhenOpenedAndAfterErrors) {
    WriteProfile("A", "A");
    Start();
    OpenChooserBySign();
    TapUi(chooser->gameObject(), "AddButton");
    ASSERT_TRUE(add()->IsOpen());
    EXPECT_TRUE(add()->inputField->isFocused());
    h.Type("A");
    h.StepFrames(1);
    h.KeyDown(SDLK_RETURN);
    h.StepFrames(1);
    EXPECT_TRUE(add()->ErrorShown());
    EXPECT_EQ(Buzzes(), 1) << "one Return, one refusal";
    EXPECT_TRUE(add()->inputField->isFocused());
    h.Type("x");
    h.StepFrames(1);
    h.KeyDown(SDLK_RETURN);
    h.StepFrames(1);
    EXPECT_FALSE(add()->IsOpen());
    EXPECT_EQ(Current(), "Ax");

    OpenChooserBySign();
    TapUi(chooser->gameObject(), "EditButton");
    ASSERT_TRUE(edit()->IsOpen());
    EXPECT_TRUE(edit()->inputField->isFocused());
}

// After a delete the sign and the settings file name the profile that is now current, or none.
TEST_F(ProfileFixture, DeletingTheLastProfileForgetsIt) {
    WriteProfile("A", "A");
    Start();
    h.StepFrames(1);
    ASSERT_EQ(sign->NameText->text(), "A!");
    OpenChooserBySign();
    ClickUi(chooser->gameObject(), "EditButton");
    ClickUi(edit()->gameObject(), "DeleteButton");
    ClickUi(ui()->ConfirmPanel->gameObject(), "YesButton");
    ASSERT_TRUE(add()->IsOpen());
    h.StepFrames(1);
    EXPECT_EQ(sign->NameText->text(), "");
    EXPECT_EQ(Current(), "<none>");
    EXPECT_EQ(SettingsName(), "");
}
