/*
 * Runs the map picker: pointer events on a stone light it and pass it to SelectMap, which swaps
 * the map picture, locks or unlocks the board and loads the world's progress. SelectedStone is the
 * shared state: the stones read it through SelectMap::Instance to decide whether to react or stay
 * lit. The board's collider doubles as the open flag, so a press opens the level selector only
 * while it is enabled. BuildSelectMap creates the objects and fills the references that these
 * methods test before use.
 */
#include "frontend/SelectMap.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/MyTool.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "frontend/LevelSelector.h"

namespace {
void PlayAt(const eng::Behaviour* at, const AudioClipRef& clip) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !at) return;
    eng::Vec2 p = at->transform()->position();
    audio->PlayEFAudio(clip, p.x, p.y, true);
}
}  // namespace

// --- SelectMap ----------------------------------------------------------------------------

int SelectMap::CurrLvSeriesId() const {
    // The world number comes from the stone's place in Stones, not from its SeriesId. The second
    // test keeps an empty selection from matching an empty entry in the list.
    for (size_t i = 0; i < Stones.size(); ++i)
        if (Stones[i] == SelectedStone && SelectedStone) return static_cast<int>(i) + 1;
    return 0;
}

bool SelectMap::BoardOpen() const {
    // No separate flag is kept: SelectStone enables or disables this collider, and a missing
    // collider counts as closed.
    eng::BoxCollider2D* box = BoardCollider.Get();
    return box && box->enabled();
}

void SelectMap::SelectStone(MapStoneBase* stone) {
    // Choosing the current stone again does nothing, so its progress is not loaded a second time.
    if (!stone || SelectedStone.Get() == stone) return;
    SelectedStone = eng::Ref<MapStoneBase>(stone);
    // Only the other stones are reset here. The chosen one is lit by SelectThis, so calling
    // SelectStone directly leaves its picture unchanged.
    for (const auto& ref : Stones)
        if (MapStoneBase* other = ref.Get(); other && other != stone && other->REnderer)
            other->REnderer->SetSprite(other->normalSprite);

    // Sets the lock, lettering, plank and collider together, so the board cannot look open while
    // refusing presses. The parts are hidden by scale 0, and the lock shows at 1.5 times its size.
    auto openLook = [this](bool open) {
        if (eng::GameObject* lock = Lock.Get()) {
            const float s = open ? 0.0f : 1.5f;
            lock->transform()->SetLocalScale({s, s});
        }
        if (eng::TextMesh* text = Text.Get()) {
            const float s = open ? 1.0f : 0.0f;
            text->transform()->SetLocalScale({s, s});
        }
        if (eng::SpriteRenderer* board = BoardRenderer.Get()) board->SetEnabled(open);
        if (eng::BoxCollider2D* box = BoardCollider.Get()) box->SetEnabled(open);
    };
    // Every selection starts from the open look with an untinted map, which clears what a locked
    // world may have left; only the closed case below reverses it.
    openLook(true);
    if (eng::SpriteRenderer* map = MapSprite.Get()) {
        map->SetSprite(stone->MapSprite);
        map->SetColor(eng::Color::White());
    }

    GameManager* gm = GameManager::Instance();
    // Read after SelectedStone has been updated, so this is the index of the new stone.
    const int index = CurrLvSeriesId();
    if (index == 1) {
        if (gm) gm->LoadLvInfo(1);
    } else if (index == 2) {
        // With no manager or no loaded profile the second world counts as shut. A true result also
        // proves gm is not null for the call below.
        const bool swampOpen = gm && gm->LocalPlayerSave && gm->LocalPlayerSave->SwampOpen;
        if (swampOpen) {
            gm->LoadLvInfo(2);
        } else {
            // The world stays shut: the previous world's progress stays loaded.
            openLook(false);
            if (eng::SpriteRenderer* map = MapSprite.Get()) map->SetColor(kLockedMap);
        }
    }
}

void SelectMap::OnPointerEnter() {
    if (MyTool::IsPointerOverUi()) return;
    if (eng::TextMesh* text = Text.Get()) text->SetColor(kTextHover);
    PlayAt(this, AudioConf::Get().Bleep);
}

void SelectMap::OnPointerExit() {
    if (eng::TextMesh* text = Text.Get()) text->SetColor(kTextNormal);
}

void SelectMap::OnPointerDown() {
    // The first test keeps a press on an overlying dialog from also opening the selector behind
    // it.
    if (MyTool::IsPointerOverUi() || !BoardOpen()) return;
    if (LevelSelector* selector = LevelSelector::Instance()) selector->OpenAndInit();
}

// --- MapStoneBase -------------------------------------------------------------------------

void MapStoneBase::Awake() {
    // Looks up a renderer only if none has been assigned.
    if (!REnderer) REnderer = gameObject()->GetComponent<eng::SpriteRenderer>();
}

bool MapStoneBase::IsSelected() const {
    SelectMap* map = SelectMap::Instance();
    return map && map->SelectedStone.Get() == this;
}

void MapStoneBase::SelectThis() {
    // Lit before SelectStone, which returns early for a stone that is already selected and never
    // sets the lit picture itself.
    if (REnderer) REnderer->SetSprite(LightSprite);
    if (SelectMap* map = SelectMap::Instance()) map->SelectStone(this);
}

void MapStoneBase::ClearSelect() {
    // The selected stone is skipped, so moving the pointer off it does not put out its light.
    if (!IsSelected() && REnderer) REnderer->SetSprite(normalSprite);
}

void MapStoneBase::OnPointerEnter() {
    // The selected stone is already lit, so hovering over it changes nothing and makes no sound.
    if (MyTool::IsPointerOverUi() || IsSelected()) return;
    if (REnderer) REnderer->SetSprite(LightSprite);
    PlayAt(this, AudioConf::Get().Bleep);
}

void MapStoneBase::OnPointerExit() { ClearSelect(); }

void MapStoneBase::OnPointerDown() {
    if (MyTool::IsPointerOverUi() || IsSelected()) return;
    SelectThis();
}

// --- the scene ----------------------------------------------------------------------------

SelectMap* BuildSelectMap(eng::World& world, eng::GameObject* parent, eng::Vec2 position) {
    const std::string art = "art/startscene/";
    eng::GameObject* boardObj = world.CreateObject("SelectMap", parent ? parent->transform() : nullptr);
    boardObj->transform()->SetPosition(position);
    // The board's own picture is its name plank, below the frame's centre; a closed world hides
    // it with the lettering, and the frame stays.
    const float plankY = -1.42f;
    auto* board = boardObj->AddComponent<eng::SpriteRenderer>();
    // The pivot's y is 0.5 + 1.42 / 0.6, about 2.87 picture heights. It lies above the picture, so
    // the plank is drawn centred 1.42 below the object while the object itself stays at the
    // frame's centre.
    board->SetSprite({art + "SelectMapPlank.svg", {2.4f, 0.6f}, {0.5f, 0.5f - plankY / 0.6f}});
    board->SetSortingOrder(31);
    eng::GameObject* frame = world.CreateObject("Frame", boardObj->transform());
    auto* frameRenderer = frame->AddComponent<eng::SpriteRenderer>();
    frameRenderer->SetSprite({art + "SelectMapBoard.svg", {4.6f, 3.6f}, {0.5f, 0.5f}});
    frameRenderer->SetSortingOrder(30);
    auto* box = boardObj->AddComponent<eng::BoxCollider2D>();
    box->SetSize({4.2f, 3.0f});
    auto* map = boardObj->AddComponent<SelectMap>();
    map->BoardRenderer = board;
    map->BoardCollider = box;

    // The world's map is painted in the board's frame; the lettering on the plank below it.
    eng::GameObject* mapObj = world.CreateObject("MapSprite", boardObj->transform());
    mapObj->transform()->SetLocalPosition({0.0f, 0.22f});
    auto* mapRenderer = mapObj->AddComponent<eng::SpriteRenderer>();
    auto mapPicture = [&art](const std::string& world) {
        return eng::Sprite{art + "Map" + world + ".svg", {3.6f, 2.3f}, {0.5f, 0.5f}};
    };
    // The first world's map until a stone is selected (before the first profile exists).
    mapRenderer->SetSprite(mapPicture("Yard"));
    // Orders within the board run frame 30, plank and map 31, stones 32, lock 35 and lettering 40,
    // so the lock covers the map.
    mapRenderer->SetSortingOrder(31);
    map->MapSprite = mapRenderer;

    eng::GameObject* textObj = world.CreateObject("Text", boardObj->transform());
    textObj->transform()->SetLocalPosition({0.0f, plankY});
    auto* text = textObj->AddComponent<eng::TextMesh>();
    text->SetText("选择关卡");
    text->SetFontSize(44);
    text->SetBoard({2.4f, 0.5f});
    text->SetColor(SelectMap::kTextNormal);
    text->SetSortingOrder(40);
    map->Text = text;

    eng::GameObject* lockObj = world.CreateObject("Lock", boardObj->transform());
    lockObj->transform()->SetLocalPosition({0.0f, 0.22f});
    // Starts hidden; SelectStone gives it a size when a closed world is chosen.
    lockObj->transform()->SetLocalScale({0.0f, 0.0f});
    auto* lock = lockObj->AddComponent<eng::SpriteRenderer>();
    lock->SetSprite({art + "MapLock.svg", {0.9f, 1.05f}, {0.5f, 0.5f}});
    lock->SetSortingOrder(35);
    map->Lock = lockObj;

    // The stones stand in front of the board's foot, world 1 left, world 2 right.
    const char* names[] = {"Yard", "Swamp"};
    // The order of the names matters: entry 0 becomes world 1 and entry 1 world 2, both in
    // SeriesId and in the place in Stones that CurrLvSeriesId reads.
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* obj = world.CreateObject(std::string("MapStone") + names[i], boardObj->transform());
        obj->transform()->SetLocalPosition({i == 0 ? -1.45f : 1.45f, -2.25f});
        const eng::Sprite normal{art + "MapStone" + names[i] + ".svg", {1.5f, 0.95f}, {0.5f, 0.5f}};
        auto* sr = obj->AddComponent<eng::SpriteRenderer>();
        sr->SetSprite(normal);
        sr->SetSortingOrder(32);
        auto* stoneBox = obj->AddComponent<eng::BoxCollider2D>();
        stoneBox->SetSize({1.4f, 0.85f});
        auto* stone = obj->AddComponent<MapStoneBase>();
        stone->SeriesId = i + 1;
        stone->AdventureLvNum = GameConfig::Get().LevelCount(i + 1);
        stone->REnderer = sr;
        stone->normalSprite = normal;
        stone->LightSprite = {art + "MapStone" + names[i] + "Light.svg", {1.5f, 0.95f}, {0.5f, 0.5f}};
        // Uses the same helper as the board's first picture, so selecting the first world shows
        // the same map at the same size.
        stone->MapSprite = mapPicture(names[i]);
        map->Stones.push_back(eng::Ref<MapStoneBase>(stone));
        // Each stone is named on its face.
        eng::GameObject* label = world.CreateObject("Label", obj->transform());
        label->transform()->SetLocalPosition({0.2f, 0.05f});
        auto* mesh = label->AddComponent<eng::TextMesh>();
        mesh->SetText(i == 0 ? "世界一" : "世界二");
        mesh->SetFontSize(34);
        mesh->SetBoard({0.8f, 0.45f});
        mesh->SetColor({0.20f, 0.24f, 0.22f, 1.0f});
        mesh->SetSortingOrder(40);
    }
    return map;
}
