#include "frontend/GameSceneBuilder.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frontend/Adventure.h"
#include "frontend/AdventureHand.h"
#include "frontend/Almanac.h"
#include "frontend/CarvedText.h"
#include "frontend/ChangeUser.h"
#include "frontend/Cloud.h"
#include "frontend/EdgeJump.h"
#include "frontend/Helps.h"
#include "frontend/HostButton.h"
#include "frontend/JoinButton.h"
#include "frontend/LevelSelector.h"
#include "frontend/MailboxTable.h"
#include "frontend/MoreGameBackButton.h"
#include "frontend/MoreGameButton.h"
#include "frontend/MultiplayerBackButton.h"
#include "frontend/MultiplayerButton.h"
#include "frontend/MultiplayerQuit.h"
#include "frontend/Options.h"
#include "frontend/PlayerList.h"
#include "frontend/ProfileScene.h"
#include "frontend/PvPButton.h"
#include "frontend/Quit.h"
#include "frontend/SelectMap.h"
#include "frontend/SpectatorPanel.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"
#include "frontend/Store.h"
#include "frontend/StoreAlmanacBuilder.h"
#include "frontend/WayStone.h"

namespace {

using eng::Vec2;

const char* kArt = "art/startscene/";

// Sorting orders of the start scene (all on the default layer but the backdrops).
enum Order : int {
    kSky = 0,      // background layer
    kClouds = 10,  // background layer
    kBackCenter = 0,
    kBackSides = 5,
    kProps = 20,
    kSigns = 30,
    kLabels = 40,
    kHand = 50,
};

eng::Sprite Art(const std::string& file, Vec2 size, Vec2 pivot) {
    return {std::string(kArt) + file + ".svg", size, pivot};
}

eng::GameObject* Object(eng::World& world, const std::string& name, eng::Transform* parent, Vec2 position) {
    eng::GameObject* obj = world.CreateObject(name, parent);
    obj->transform()->SetPosition(position);
    return obj;
}

eng::SpriteRenderer* AddSprite(eng::GameObject* obj, const eng::Sprite& sprite, int order,
                               int layer = eng::kLayerDefault) {
    auto* sr = obj->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayer(layer);
    sr->SetSortingOrder(order);
    return sr;
}

// A box collider covering the sprite, whatever its pivot.
void AddBox(eng::GameObject* obj, const eng::Sprite& sprite, Vec2 shrink = {1.0f, 1.0f}) {
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    box->SetSize({sprite.size.x * shrink.x, sprite.size.y * shrink.y});
    box->SetOffset({(0.5f - sprite.pivot.x) * sprite.size.x, (0.5f - sprite.pivot.y) * sprite.size.y});
}

// A sign label: world text on a board of the sign's picture (the free face beside its icon, in
// the sign's local units, centred at localPos), a child so it scales and hides with it. The
// text takes the largest size up to maxFontSize that fits the board.
eng::TextMesh* AddLabel(eng::World& world, eng::GameObject* sign, const std::string& text, Vec2 localPos,
                        Vec2 board, int maxFontSize, eng::Color color, int order = kLabels) {
    eng::GameObject* obj = world.CreateObject("Label", sign->transform());
    obj->transform()->SetLocalPosition(localPos);
    auto* mesh = obj->AddComponent<eng::TextMesh>();
    mesh->SetText(text);
    mesh->SetFontSize(maxFontSize);
    mesh->SetBoard(board);
    mesh->SetColor(color);
    mesh->SetSortingOrder(order);
    return mesh;
}

const eng::Color kWoodText{0.30f, 0.16f, 0.05f, 1.0f};
const eng::Color kStoneText{0.20f, 0.24f, 0.22f, 1.0f};
const eng::Color kParchmentText{0.28f, 0.16f, 0.06f, 1.0f};
const eng::Color kNightText{1.0f, 0.95f, 0.80f, 1.0f};

// Board of the arrow signposts (3 x 1.8, pivot at the foot): the face beside the icon, which
// sits at the point or at the square end.
constexpr Vec2 kArrowFace{1.72f, 0.84f};
// Area titles across the top of the design view.
constexpr Vec2 kTitleBoard{9.0f, 1.8f};

template <class T>
T* WorldButton(eng::World& world, const std::string& name, eng::Transform* parent, Vec2 position,
               const eng::Sprite& sprite, int order = kSigns) {
    eng::GameObject* obj = Object(world, name, parent, position);
    AddSprite(obj, sprite, order);
    AddBox(obj, sprite);
    return obj->AddComponent<T>();
}

template <class T>
T* Sign(eng::World& world, const std::string& name, eng::Transform* parent, Vec2 position,
        const std::string& file) {
    eng::Sprite exit = Art(file, {2.6f, 1.4f}, {0.5f, 0.0f});
    T* sign = WorldButton<T>(world, name, parent, position, exit);
    sign->EnterGreen = Art(file + "Green", {2.6f, 1.4f}, {0.5f, 0.0f});
    return sign;
}

eng::Animator* Backdrop(eng::World& world, const std::string& name, eng::Transform* parent, Vec2 position,
                        int order) {
    eng::GameObject* obj = Object(world, name, parent, position);
    auto* clip = obj->AddComponent<eng::ClipPlayer>();
    clip->SetClip("Menu" + name);
    clip->SetSortingOrder(order);
    auto* animator = obj->AddComponent<eng::Animator>();
    animator->SetController("Menu" + name);
    return animator;
}

// How far away a cloud floats: the far ones are smaller, paler, slower and drawn behind.
struct CloudDepth {
    const char* clip;
    const char* animator;
    float scale;
    eng::Color tint;
    int order;
};
const CloudDepth kFarCloud{"CloudDriftFar", "CloudFar", 0.55f, {0.86f, 0.92f, 1.0f, 0.85f}, kClouds - 4};
const CloudDepth kMidCloud{"CloudDrift", "Cloud", 0.85f, {1.0f, 1.0f, 1.0f, 1.0f}, kClouds};
const CloudDepth kNearCloud{"CloudDriftNear", "CloudNear", 1.25f, {1.0f, 1.0f, 1.0f, 1.0f}, kClouds + 4};

void MakeCloud(eng::World& world, eng::Transform* parent, int index, float y, float startAt,
               const CloudDepth& depth = kMidCloud) {
    eng::GameObject* obj =
        Object(world, "Cloud" + std::to_string(index), parent, {StartSceneAreas::kMenu.x, y});
    obj->AddComponent<eng::ClipPlayer>()->SetClip(depth.clip);
    auto* animator = obj->AddComponent<eng::Animator>();
    animator->SetController(depth.animator);
    animator->Play("drift", startAt);
    eng::GameObject* pictures = world.CreateObject("Pictures", obj->transform());
    eng::GameObject* a = world.CreateObject("Picture1", pictures->transform());
    eng::GameObject* b = world.CreateObject("Picture2", pictures->transform());
    b->transform()->SetLocalPosition({1.5f, -0.35f});
    b->transform()->SetLocalScale({0.8f, 0.8f});
    auto* cloud = obj->AddComponent<Cloud>();
    cloud->animator = animator;
    cloud->Pictures = pictures->transform();
    pictures->transform()->SetLocalScale({depth.scale, depth.scale});
    cloud->spriteRenderer = AddSprite(a, {}, depth.order + 1, eng::kLayerBackground);
    cloud->spriteRenderer2 = AddSprite(b, {}, depth.order, eng::kLayerBackground);
    cloud->spriteRenderer->SetColor(depth.tint);
    cloud->spriteRenderer2->SetColor(depth.tint);
    for (int i = 1; i <= 4; ++i)
        cloud->cloudSprites.push_back(Art("Cloud" + std::to_string(i), {3.4f, 1.7f}, {0.5f, 0.5f}));
}

// Each area's own scene, 28.8 x 16.8 units around its centre, so windows wider or narrower than
// 16:9 see more of the same place.
void AddBackdrop(eng::World& world, eng::Transform* area, Vec2 centre, const std::string& file) {
    AddSprite(Object(world, "Backdrop", area, centre), Art(file, {28.8f, 16.8f}, {0.5f, 0.5f}), kSky,
              eng::kLayerBackground);
}

// A light band that crosses the sign now and then; startFrame staggers the signs.
void AddSheen(eng::World& world, eng::GameObject* sign, const std::string& kind, int startFrame) {
    eng::GameObject* obj = world.CreateObject("Sheen", sign->transform());
    auto* clip = obj->AddComponent<eng::ClipPlayer>();
    clip->SetClip("Sheen" + kind);
    clip->SetSortingOrder(kSigns + 1);
    clip->SetCurrentFrame(startFrame);
}

eng::Transform* BuildMenuArea(eng::World& world, eng::Transform* root, StartSceneManager* manager) {
    const Vec2 c = StartSceneAreas::kMenu;
    eng::GameObject* area = Object(world, "MenuArea", root, c);
    eng::Transform* t = area->transform();

    AddBackdrop(world, t, c, "MenuBackdrop");
    MakeCloud(world, t, 1, c.y + 4.3f, 0.15f);
    MakeCloud(world, t, 2, c.y + 3.4f, 0.55f, kNearCloud);
    MakeCloud(world, t, 3, c.y + 5.1f, 0.3f, kFarCloud);
    MakeCloud(world, t, 4, c.y + 4.7f, 0.8f, kFarCloud);

    manager->BackCenter = Backdrop(world, "BackCenter", t, {c.x, c.y - 6.0f}, kBackCenter);
    manager->BackLeft = Backdrop(world, "BackLeft", t, {c.x - 10.67f, c.y - 6.0f}, kBackSides);
    manager->BackRight = Backdrop(world, "BackRight", t, {c.x + 10.67f, c.y - 6.0f}, kBackSides);

    // The adventure sign, with the hand that rises in front of it.
    eng::Sprite slab = Art("Adventure", {5.2f, 3.0f}, {0.5f, 0.0f});
    auto* adventure = WorldButton<Adventure>(world, "Adventure", t, {c.x + 2.4f, c.y - 1.1f}, slab);
    AddLabel(world, adventure->gameObject(), "冒险模式", {0.0f, 1.55f}, {4.0f, 1.8f}, 96, kStoneText);
    // The level to be played, under the title; the level selector writes it.
    eng::TextMesh* levelLabel =
        AddLabel(world, adventure->gameObject(), "1-1", {0.0f, 0.62f}, {1.6f, 0.62f}, 60, kStoneText);
    if (LevelSelector* selector = LevelSelector::Instance()) selector->AdventureText = levelLabel;
    // The map picker beside the sign, and the waystones beside the path into the worlds.
    BuildSelectMap(world, area, {c.x - 4.6f, c.y + 0.2f});
    BuildWayStones(world, area, c);

    eng::GameObject* handObj = Object(world, "AdventureHand", t, {c.x + 0.1f, c.y - 1.35f});
    handObj->transform()->SetLocalScale({0.0f, 0.0f});
    auto* handClip = handObj->AddComponent<eng::ClipPlayer>();
    handClip->SetClip("AdventureHand");
    handClip->SetLoop(false);
    handClip->SetSortingOrder(kHand);
    handClip->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    handClip->Stop();
    eng::GameObject* maskObj = world.CreateObject("Mask", handObj->transform());
    maskObj->transform()->SetLocalScale({0.0f, 0.0f});
    auto* mask = maskObj->AddComponent<eng::SpriteMask>();
    // Sized to hide the whole hand below the ground line at the masks' scale of 0.65 x 0.46.
    mask->SetSprite(Art("AdventureHandMask", {3.4f, 4.2f}, {0.5f, 1.0f}));
    mask->SetRange(kHand - 1, kHand);
    auto* hand = handObj->AddComponent<AdventureHand>();
    hand->clip = handClip;
    hand->Masks.push_back(maskObj->transform());

    // Help, options and quit planks along the bottom right.
    auto* helps = Sign<Helps>(world, "Helps", t, {c.x + 3.3f, c.y - 5.6f}, "Helps");
    // The plank's face right of its round icon.
    const Vec2 plankFace{1.62f, 0.72f};
    AddLabel(world, helps->gameObject(), "帮助", {0.33f, 0.92f}, plankFace, 50, kWoodText);
    auto* options = Sign<Options>(world, "Options", t, {c.x + 6.0f, c.y - 5.3f}, "Options");
    AddLabel(world, options->gameObject(), "选项", {0.33f, 0.92f}, plankFace, 50, kWoodText);
    auto* quit = Sign<Quit>(world, "Quit", t, {c.x + 8.7f, c.y - 5.6f}, "Quit");
    AddLabel(world, quit->gameObject(), "退出", {0.33f, 0.92f}, plankFace, 50, kWoodText);

    // Signposts to the neighbouring areas; their boards leave the arrow's icon free.
    auto* more = WorldButton<MoreGameButton>(world, "MoreGameButton", t, {c.x + 8.9f, c.y - 3.4f},
                                             Art("MoreGameButton", {3.0f, 1.8f}, {0.5f, 0.0f}));
    AddLabel(world, more->gameObject(), "更多游戏", {0.15f, 1.26f}, kArrowFace, 48, kWoodText);
    auto* multi = WorldButton<MultiplayerButton>(world, "MultiplayerButton", t, {c.x - 8.6f, c.y - 3.6f},
                                                 Art("MultiplayerButton", {3.0f, 1.8f}, {0.5f, 0.0f}));
    AddLabel(world, multi->gameObject(), "多人游戏", {-0.16f, 1.26f}, kArrowFace, 48, kWoodText);

    // Store and almanac entrances, left of the garden path: shown by LoadStartScence for profiles
    // that have them.
    auto* store = WorldButton<Store>(world, "Store", t, {c.x - 3.55f, c.y - 5.75f},
                                     Art("../sprites/Store", {2.0f, 1.8f}, {0.5f, 0.0f}), kProps);
    AddLabel(world, store->gameObject(), "商店", {0.0f, 2.15f}, {1.8f, 0.8f}, 60, kWoodText);
    auto* almanac = WorldButton<Almanac>(world, "Almanac", t, {c.x - 1.95f, c.y - 5.4f},
                                         Art("../sprites/Almanac", {1.6f, 1.4f}, {0.5f, 0.0f}), kProps);
    AddLabel(world, almanac->gameObject(), "图鉴", {0.0f, 1.8f}, {1.6f, 0.8f}, 60, kWoodText);
    manager->StoreTransform = store->transform();
    manager->AlmanacTransform = almanac->transform();
    return t;
}

eng::Transform* BuildMoreGamesArea(eng::World& world, eng::Transform* root) {
    const Vec2 c = StartSceneAreas::kMoreGames;
    eng::GameObject* area = Object(world, "MoreGamesArea", root, c);
    eng::Transform* t = area->transform();
    AddBackdrop(world, t, c, "MoreGamesArea");
    auto* title = AddLabel(world, area, "更多游戏", {0.0f, 4.9f}, kTitleBoard, 110, kStoneText);
    title->SetSortingOrder(kLabels);

    auto* link = WorldButton<EdgeJump>(world, "EdgeJump", t, {c.x + 0.0f, c.y + 2.4f},
                                       Art("EdgeJump", {2.4f, 1.7f}, {0.5f, 1.0f}));
    link->url = GameConfig::Get().edgeJumpUrl;
    link->transform()->SetLocalScale({1.4f, 1.4f});
    AddLabel(world, link->gameObject(), "访问网站", {0.0f, -1.1f}, {1.8f, 0.46f}, 34, kParchmentText);
    // The parchment faces of the two boards painted in the backdrop (MoreGamesArea.svg): their
    // centres and size, which move with the painting.
    const Vec2 paintedBoard{3.665f, 1.6f}, paintedFace{3.7f, 2.1f};
    AddLabel(world, area, "敬请期待", paintedBoard, paintedFace, 70, kParchmentText);
    AddLabel(world, area, "精彩内容", {-paintedBoard.x, paintedBoard.y}, paintedFace, 70, kParchmentText);

    auto* back = WorldButton<MoreGameBackButton>(world, "MoreGameBackButton", t, {c.x - 8.6f, c.y - 5.5f},
                                                 Art("MoreGameBackButton", {3.0f, 1.8f}, {0.5f, 0.0f}));
    back->Normal = back->REnderer->sprite();
    back->Light = Art("MoreGameBackButtonLight", {3.0f, 1.8f}, {0.5f, 0.0f});
    AddLabel(world, back->gameObject(), "返回", {-0.16f, 1.26f}, kArrowFace, 50, kWoodText);
    return t;
}

eng::Transform* BuildMultiplayerArea(eng::World& world, eng::Transform* root) {
    const Vec2 c = StartSceneAreas::kMultiplayer;
    eng::GameObject* area = Object(world, "MultiplayerArea", root, c);
    eng::Transform* t = area->transform();
    AddBackdrop(world, t, c, "MultiplayerArea");
    AddLabel(world, area, "多人游戏", {0.0f, 4.9f}, kTitleBoard, 110, kNightText);

    eng::Sprite slab{std::string(kArt) + "HostButton.svg", {3.2f, 1.36f}, {0.5f, 0.0f}};
    auto* host = WorldButton<HostButton>(world, "HostButton", t, {c.x - 5.6f, c.y + 0.6f}, slab);
    // The slabs' face right of their icon.
    const Vec2 slabFace{2.04f, 0.78f};
    AddLabel(world, host->gameObject(), "创建房间", {0.34f, 0.72f}, slabFace, 44, kStoneText);
    auto* join = WorldButton<JoinButton>(world, "JoinButton", t, {c.x - 5.6f, c.y - 1.3f},
                                         Art("JoinButton", {3.2f, 1.36f}, {0.5f, 0.0f}));
    AddLabel(world, join->gameObject(), "加入房间", {0.34f, 0.72f}, slabFace, 44, kStoneText);
    auto* pvp = WorldButton<PvPButton>(world, "PvPButton", t, {c.x - 5.6f, c.y - 3.2f},
                                       Art("PvPButton", {3.2f, 1.36f}, {0.5f, 0.0f}));
    AddLabel(world, pvp->gameObject(), "对战大厅", {0.34f, 0.72f}, slabFace, 44, kStoneText);

    eng::GameObject* panel = Object(world, "PlayerListPanel", t, {c.x + 3.4f, c.y + 0.2f});
    AddSprite(panel, Art("PlayerListPanel", {5.2f, 5.6f}, {0.5f, 0.5f}), kProps);
    auto* list = panel->AddComponent<PlayerList>();
    list->Tip =
        AddLabel(world, panel, PlayerList::kOffline, {-0.06f, 2.21f}, {4.3f, 0.7f}, 44, kParchmentText);
    // The four name slots of the board, right of their player marks (the host's first).
    eng::Ref<eng::TextMesh>* rows[] = {&list->HostName, &list->Name1, &list->Name2, &list->Name3};
    for (int i = 0; i < 4; ++i)
        *rows[i] = AddLabel(world, panel, "", {0.3f, 1.22f - 1.04f * static_cast<float>(i)}, {3.4f, 0.7f}, 40,
                            kParchmentText);

    auto* quit = WorldButton<MultiplayerQuit>(world, "MultiplayerQuit", t, {c.x + 3.4f, c.y - 3.5f},
                                              Art("MultiplayerQuit", {2.2f, 0.9f}, {0.5f, 0.5f}));
    AddLabel(world, quit->gameObject(), "退出联机", {0.28f, 0.0f}, {1.44f, 0.7f}, 32, kNightText);
    list->QuitButton = quit->gameObject();
    BuildSpectatorPanel(world, t, {c.x - 1.9f, c.y - 2.3f});
    quit->transform()->SetLocalScale({0.0f, 0.0f});  // shown while online
    auto* back =
        WorldButton<MultiplayerBackButton>(world, "MultiplayerBackButton", t, {c.x + 8.6f, c.y - 5.5f},
                                           Art("MultiplayerBackButton", {3.0f, 1.8f}, {0.5f, 0.0f}));
    AddLabel(world, back->gameObject(), "返回", {0.13f, 1.26f}, kArrowFace, 50, kWoodText);
    return t;
}

eng::Transform* BuildHelpArea(eng::World& world, eng::Transform* root) {
    const Vec2 c = StartSceneAreas::kHelp;
    eng::GameObject* area = Object(world, "HelpArea", root, c);
    eng::Transform* t = area->transform();
    AddBackdrop(world, t, c, "HelpBoard");
    // The title sits in the parchment's head, clear of the frame and of the first strip.
    AddLabel(world, area, "游戏帮助", {0.0f, 3.8f}, {8.0f, 1.3f}, 100, kParchmentText);
    const char* lines[] = {
        "僵尸会从右边沿着各行走来，别让它们走进你的房子！",
        "点击卡片，再点击草坪上的格子，就能种下植物。",
        "种植需要阳光：点击天上落下的阳光来收集它们。",
        "向日葵会产生更多阳光，豌豆射手会攻击僵尸。",
        "每行的割草机能救你一次，但只有一次。",
    };
    float y = 2.72f;
    for (const char* line : lines) {
        AddLabel(world, area, line, {1.435f, y}, {11.0f, 0.9f}, 38, kParchmentText);
        y -= 1.1f;
    }
    auto* mailbox = WorldButton<MailboxTable>(world, "MailboxTable", t, {c.x + 9.45f, c.y - 5.7f},
                                              Art("MailboxTable", {1.6f, 2.3f}, {0.5f, 0.0f}));
    AddLabel(world, mailbox->gameObject(), "返回", {0.0f, 2.65f}, {1.4f, 0.7f}, 40, kNightText);
    return t;
}

// Every sign's lettering is carved (or painted, for light text), and a sheen crosses the signs.
void AddSignMotion(eng::World& world, eng::GameObject* root) {
    const std::pair<const char*, const char*> sheens[] = {
        {"Adventure", "Stone"},
        {"Helps", "Plank"},
        {"Options", "Plank"},
        {"Quit", "Plank"},
        {"MoreGameButton", "ArrowRight"},
        {"MultiplayerButton", "ArrowLeft"},
        {"MoreGameBackButton", "ArrowLeft"},
        {"MultiplayerBackButton", "ArrowRight"},
        {"HostButton", "Slab"},
        {"JoinButton", "Slab"},
        {"PvPButton", "Slab"},
        {"MultiplayerQuit", "Quit"},
    };
    std::map<std::string, eng::GameObject*> byName;
    for (eng::Transform* t : root->GetComponentsInChildren<eng::Transform>(true))
        byName.emplace(t->gameObject()->name(), t->gameObject());
    int turn = 0;
    for (const auto& [name, kind] : sheens) {
        auto it = byName.find(name);
        // Signs take turns: each starts a little further into the loop, so the sheens never cross together.
        if (it != byName.end()) AddSheen(world, it->second, kind, (turn * 37) % 108);
        ++turn;
    }
    // (the change-user sign hangs in the menu area, so its name is carved too)
    for (eng::TextMesh* mesh : root->GetComponentsInChildren<eng::TextMesh>(true)) CarvedText::Carve(mesh);
}

}  // namespace

eng::GameObject* BuildStartScene(eng::World& world) {
    world.MakeCurrent();
    // Without an interface (tools, tests of the scene alone) a selector without its panel.
    if (!LevelSelector::Instance()) world.CreateObject("LevelSelector")->AddComponent<LevelSelector>();
    eng::GameObject* root = world.CreateObject("StartScene");
    auto* manager = root->AddComponent<StartSceneManager>();
    eng::Transform* menu = BuildMenuArea(world, root->transform(), manager);
    manager->Areas = {menu,
                      BuildMoreGamesArea(world, root->transform()),
                      BuildMultiplayerArea(world, root->transform()),
                      BuildHelpArea(world, root->transform()),
                      BuildStoreArea(world, root->transform()),
                      BuildAlmanacArea(world, root->transform())};
    ChangeUser* sign = BuildChangeUserSign(world);
    // The sign hangs in the menu area and comes and goes with it; the name fits its plate.
    sign->transform()->SetParent(menu, true);
    if (sign->NameText) sign->NameText->SetBoard({3.5f, 1.1f});
    manager->changeUser = sign;
    AddSignMotion(world, root);
    return root;
}
