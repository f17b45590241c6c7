/*
 * Writes small JSON templates into the harness's data folder, loads them, and checks either the
 * objects built from them or the error text. Two routes are used: loading a file directly returns
 * its list of errors, while looking a name up in the registry gives a shared template or null and
 * logs the faults. The fixture must register the Probe class and set the folder before either
 * route is taken. Later tests cover files that extend a base, where the merged tree is what gets
 * checked and built.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "support/Harness.h"

namespace {

// A behaviour with a field of every kind a template may set.
class Probe : public eng::Behaviour {
public:
    int count = 0;
    float speed = 0.0f;
    bool armed = false;
    std::string label;
    eng::Vec2 offset;
    eng::Color tint;
    eng::Sprite face;
    eng::Ref<eng::SpriteRenderer> body;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Probe> self;
    std::vector<eng::Ref<eng::GameObject>> lights;
    std::vector<eng::Sprite> frames;
};

// The harness is declared before the folder path because the path's initializer asks it for the
// data directory; members are initialized in declaration order.
struct TemplateFixture {
    test::Harness h;
    std::filesystem::path dir = h.dataDir() / "templates";

    TemplateFixture() {
        std::filesystem::create_directories(dir);
        h.world()
            .templates()
            .RegisterBehaviour<Probe>("Probe")
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("armed", &Probe::armed)
            .Field("label", &Probe::label)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("face", &Probe::face)
            .Field("body", &Probe::body)
            .Field("target", &Probe::target)
            .Field("self", &Probe::self)
            .Field("lights", &Probe::lights)
            .Field("frames", &Probe::frames);
        h.world().templates().SetFolder(dir);
    }
    // Binary mode writes the text byte for byte, without newline translation. The folder of the
    // name must exist already, since opening the stream does not create it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
    }
    // Goes straight to the file, so a test can read the error list itself, which a lookup by name
    // does not return.
    eng::TemplateLoad Load(const std::string& name) {
        return h.world().templates().LoadFile(dir / (name + ".json"));
    }
};

// Has no "name" key, so the object takes its name from the file. The two children named "Lamp" are
// deliberate: they make the index in a path such as "Lamp[1]/Light" matter, and only the first
// one's Light carries a light while only the second one's is inactive.
constexpr const char* kTurret = R"({
  "tag": "Zombie",
  "sprite": {"art": "yard/LampPost", "size": [0.6, 3], "order": 5},
  "behaviours": {"Probe": {
    "count": 3, "speed": 1.5, "armed": true, "label": "名字", "offset": [1, -2], "tint": "#FF800080",
    "face": "yard/LampGlow", "body": "Head", "target": "Lamp[1]/Light", "self": ".",
    "lights": ["Lamp[0]/Light", "Lamp[1]/Light"],
    "frames": [{"art": "yard/FlyGrass", "size": [0.4, 0.2], "pivot": [0.5, 0]}]
  }},
  "children": [
    {"name": "Head", "pos": [0, 3], "scale": 2, "sprite": {"art": "yard/LampHeadOn", "lit": false}},
    {"name": "Lamp", "children": [{"name": "Light", "light": {"outer": 3}}]},
    {"name": "Lamp", "children": [{"name": "Light", "active": false}]},
    {"name": "Effect", "clip": {"name": "Fire", "loop": false, "playing": false}}
  ]
})";

}  // namespace

TEST(TemplateLoader, BuildsTheTreeWithItsComponentsFieldsAndRefsPerCopy) {
    TemplateFixture f;
    f.Write("Turret", kTurret);
    const eng::Template* t = f.h.world().templates().Find("Turret");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, f.h.world().templates().Find("Turret")) << "one template per name: the pool key";

    eng::GameObject* a = f.h.world().Instantiate(*t);
    eng::GameObject* b = f.h.world().Instantiate(*t);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Turret");
    EXPECT_EQ(a->templateName(), "Turret");
    EXPECT_EQ(a->tag(), "Zombie");

    auto* sprite = a->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The art name gains the "art/" prefix and the ".svg" ending. The last pair is the pivot,
    // which the file leaves out, so the centre is the default.
    EXPECT_EQ(sprite->sprite(), (eng::Sprite{"art/yard/LampPost.svg", {0.6f, 3.0f}, {0.5f, 0.5f}}));
    EXPECT_EQ(sprite->sortingOrder(), 5);
    eng::GameObject* head = a->FindChild("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->transform()->localPosition(), (eng::Vec2{0, 3}));
    // A single number for "scale" applies to both axes.
    EXPECT_EQ(head->transform()->localScale(), (eng::Vec2{2, 2}));
    EXPECT_EQ(head->GetComponent<eng::SpriteRenderer>()->sprite().size, (eng::Vec2{0, 0}))
        << "own size by default";
    EXPECT_FALSE(head->GetComponent<eng::SpriteRenderer>()->receivesLight());
    auto* clip = a->FindChild("Effect")->GetComponent<eng::ClipPlayer>();
    EXPECT_EQ(clip->clipName(), "Fire");
    EXPECT_FALSE(clip->loop());
    EXPECT_FALSE(clip->isPlaying());
    // Children come in file order, each made before the next sibling's subtree.
    ASSERT_EQ(a->transform()->children().size(), 4u);
    EXPECT_LT(head->serial(), a->transform()->children()[1]->gameObject()->serial());

    auto* p = a->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->armed);
    EXPECT_EQ(p->label, "名字");
    EXPECT_EQ(p->offset, (eng::Vec2{1, -2}));
    // The digits are read as red, green, blue, alpha: FF is 1, 80 is 128/255, 00 is 0, and the
    // last 80 is the alpha of 128/255.
    EXPECT_EQ(p->tint, (eng::Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(p->face.path, "art/yard/LampGlow.svg");
    ASSERT_EQ(p->frames.size(), 1u);
    EXPECT_EQ(p->frames[0].pivot, (eng::Vec2{0.5f, 0.0f}));

    // Refs point into their own copy, and "Lamp[1]" is the second Lamp.
    auto* q = b->GetComponent<Probe>();
    // Taken by position, not by path, so the check doesn't rest on the indexing it tests: Head is
    // 0, the Lamps are 1 and 2, and Effect is 3.
    eng::GameObject* secondLight = a->transform()->children()[2]->gameObject()->FindChild("Light");
    EXPECT_EQ(p->body.Get(), head->GetComponent<eng::SpriteRenderer>());
    EXPECT_EQ(p->target.Get(), secondLight);
    EXPECT_EQ(p->self.Get(), p);
    EXPECT_EQ(q->self.Get(), q);
    // The second copy's ref must lead to its own Light. A ref resolved once for the template and
    // shared by its copies would be equal here.
    EXPECT_NE(q->target.Get(), secondLight);
    ASSERT_EQ(p->lights.size(), 2u);
    // A path without an index means the first child of that name, so this is the same object as
    // "Lamp[0]/Light".
    EXPECT_EQ(p->lights[0].Get(), a->FindChild("Lamp/Light"));
    EXPECT_NE(p->lights[0].Get()->GetComponent<eng::Light2D>(), nullptr);
    EXPECT_FALSE(secondLight->activeSelf());
    EXPECT_TRUE(p->lights[0]->activeSelf());
}

TEST(TemplateLoader, DamagedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each place is spelled as a path from the root of the file, with dots between keys and a
    // zero-based index for list items, as in children[2].sprite.art. Where the file's text can't
    // be parsed at all, only the file name stands before the message.
    const Case cases[] = {
        {R"({"sprite": {"art": )", "Bad.json: not valid JSON"},
        {R"([1, 2])", "Bad.json: expected an object, got array"},
        {R"({"sprte": {}})", "Bad.json: sprte: unknown key"},
        {R"({"children": [{"sprite": {"art": "yard/LampPost", "colour": "#FFFFFF"}}]})",
         "Bad.json: children[0].sprite.colour: unknown key"},
        {R"({"pos": "1, 2"})", "Bad.json: pos: expected [x, y], got string"},
        {R"({"children": {"name": "A"}})", "Bad.json: children: expected a list, got object"},
        {R"({"sprite": {"order": 1.5}})", "Bad.json: sprite.order: expected a whole number, got number"},
        {R"({"sprite": {"color": "#12345"}})", "Bad.json: sprite.color: expected a colour"},
        {R"({"sprite": {"layer": "middle"}})", "Bad.json: sprite.layer: expected background, default, main"},
        {R"({"children": [{}, {}, {"sprite": {"art": "yard/lamp"}}]})",
         "Bad.json: children[2].sprite.art: no file art/yard/lamp.svg"},
        {R"({"clip": "NoSuchClip"})", "Bad.json: clip: no clip clips/NoSuchClip.json"},
        {R"({"clip": "WoodSign", "animator": {"controller": "Nope"}})",
         "Bad.json: animator.controller: no animator animators/Nope.json"},
        {R"({"animator": "WoodSign"})", "Bad.json: animator: no clip on this object"},
        {R"({"behaviours": {"Nope": {}}})", "Bad.json: behaviours.Nope: unknown behaviour class"},
        {R"({"behaviours": {"Probe": {"nope": 1}}})",
         "Bad.json: behaviours.Probe.nope: unknown field of Probe"},
        {R"({"behaviours": {"Probe": {"count": "three"}}})",
         "Bad.json: behaviours.Probe.count: expected a whole number, got string"},
        {R"({"behaviours": {"Probe": {"frames": [{"art": "yard/FlyGrass"}, {"art": "nope"}]}}})",
         "Bad.json: behaviours.Probe.frames[1].art: no file art/nope.svg"},
        {R"({"behaviours": {"Probe": {"target": "Lamp/Light"}}})",
         "Bad.json: behaviours.Probe.target: no object \"Lamp/Light\" in this template"},
        {R"({"children": [{"name": "A"}], "behaviours": {"Probe": {"lights": ["A", "A[1]"]}}})",
         "Bad.json: behaviours.Probe.lights[1]: no object \"A[1]\""},
        {R"({"children": [{"name": "A"}], "behaviours": {"Probe": {"body": "A"}}})",
         "Bad.json: behaviours.Probe.body: object \"A\" has no eng::SpriteRenderer"},
        // Numbers past an int.
        {R"({"children": [{"name": "A"}], "behaviours": {"Probe": {"target": "A[2147483648]"}}})",
         "Bad.json: behaviours.Probe.target: no object \"A[2147483648]\""},
        {R"({"sprite": {"order": 2147483648}})", "Bad.json: sprite.order: integer out of range"},
        {R"({"sprite": {"layer": -2147483649}})", "Bad.json: sprite.layer: integer out of range"},
        {R"({"behaviours": {"Probe": {"count": 99999999999}}})",
         "Bad.json: behaviours.Probe.count: integer out of range"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so nothing the registry or the log kept from an earlier
        // "Bad" file can reach this one.
        TemplateFixture f;
        f.Write("Bad", c.text);
        eng::TemplateLoad load = f.Load("Bad");
        EXPECT_FALSE(load.ok()) << c.text;
        ASSERT_FALSE(load.errors.empty()) << c.text;
        // rfind with position 0 can match only at the very start, so the expected text is a
        // prefix. That lets a case leave out the tail of a message, such as the list of allowed
        // layers after "main".
        EXPECT_EQ(load.errors[0].rfind(c.error, 0), 0u) << c.text << "\n got: " << load.errors[0];
    }
}

TEST(TemplateLoader, ChildrenNestedPastASaneDepthAreRefused) {
    TemplateFixture f;
    std::string text;
    // Each turn opens both an object and a list, and the second loop closes them in reverse. The
    // 3000 levels of children are thus 6000 levels of JSON, far past the limit of 64.
    for (int i = 0; i < 3000; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < 3000; ++i) text += "]}";
    f.Write("Deep", text);
    eng::TemplateLoad load = f.Load("Deep");
    ASSERT_FALSE(load.ok());
    EXPECT_EQ(load.errors[0], "Deep.json: nested deeper than 64 levels");

    std::string fine = "{}";
    // Wraps from the inside out. Twenty turns give 21 objects and 20 lists, 41 levels of JSON,
    // which stays below 64 whether objects alone or lists too are counted.
    for (int i = 0; i < 20; ++i) fine = R"({"children": [)" + fine + "]}";
    f.Write("Nested", fine);
    EXPECT_TRUE(f.Load("Nested").ok()) << "twenty levels are far past any yard and still fine";
}

TEST(TemplateLoader, EveryFaultOfAFileIsReportedAndTheNameResolvesToNull) {
    TemplateFixture f;
    f.Write("Broken",
            R"({"sprte": 1, "children": [{"sprite": {"art": "nope"}}], "behaviours": {"Nope": {}}})");
    eng::TemplateLoad load = f.Load("Broken");
    // The three are the unknown key "sprte", the child's missing art file and the unknown class
    // "Nope". The loader has to go on after a fault to find the later ones.
    EXPECT_EQ(load.errors.size(), 3u);

    eng::TemplateRegistry& reg = f.h.world().templates();
    EXPECT_EQ(reg.Find("Broken"), nullptr);
    EXPECT_TRUE(f.h.world().log().Contains("Broken.json: children[0].sprite.art: no file art/nope.svg"));
    // Counted after the first failed lookup. The second lookup must again give null without adding
    // a line, so the registry has to remember the failure.
    size_t lines = f.h.world().log().Lines().size();
    EXPECT_EQ(reg.Find("Broken"), nullptr);
    EXPECT_EQ(f.h.world().log().Lines().size(), lines) << "a failed file is reported once";
    // Names never reach outside the folder; a name without a file is simply absent.
    f.Write("Fine", "{}");
    // This path leads back to the file just written, so null shows that the name itself is turned
    // down, not that the file is absent.
    EXPECT_EQ(reg.Find("../templates/Fine"), nullptr);
    EXPECT_EQ(reg.Find("Missing"), nullptr);
    EXPECT_NE(reg.Find("Fine"), nullptr);
    // A file that named a class before it was registered loads once it is.
    f.Write("Early", R"({"behaviours": {"Late": {}}})");
    EXPECT_EQ(reg.Find("Early"), nullptr);
    // Registering a class has to lift the remembered failure, otherwise "Early" would stay null.
    // The same Probe type serves under a second name; no fields are needed because the file sets
    // none.
    reg.RegisterBehaviour<Probe>("Late");
    EXPECT_NE(reg.Find("Early"), nullptr);
}

namespace {
// Writes <templates>/<name>.json, making the folders of a base name such as "base/Unit".
void WriteAt(TemplateFixture& f, const std::string& name, const std::string& text) {
    // For a plain name such as "Tower" the parent is the template folder itself, which exists
    // already, and create_directories then does nothing.
    std::filesystem::path file = f.dir / (name + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
}  // namespace

// A file that extends a base is the base's tree with the file laid over it: objects merge key by
// key, a child named like a base child is laid over it in its place, any other child comes after
// the base's (or before the base child its "before" names), and bases stand on bases.
TEST(TemplateLoader, AnExtendingFileIsItsBaseWithItsOwnKeysLaidOver) {
    TemplateFixture f;
    // The lowest of three layers. Its "name" must not reach the final object, its clip has a
    // sequence but no clip name, and "speed" is set here alone to show that sibling keys survive
    // when "count" is overridden.
    WriteAt(f, "base/Unit", R"({
      "name": "Unit", "tag": "Wall",
      "behaviours": {"Probe": {"count": 1, "speed": 2}},
      "children": [
        {"name": "Shadow", "sprite": {"art": "yard/LampPost", "size": [1, 0.3], "order": -1}},
        {"name": "Body", "clip": {"seq": "idle"}},
        {"name": "Marks", "active": false, "sprite": {"art": "yard/LampGlow"}}
      ]})");
    WriteAt(f, "base/Tall", R"({"extends": "base/Unit", "children": [{"name": "Body", "pos": [0, 2]}]})");
    // The top layer. "Top" exists only in this file yet is the target of a field whose behaviour
    // comes from the base, so refs must be resolved after the layers are merged.
    WriteAt(f, "Tower", R"({
      "extends": "base/Tall",
      "behaviours": {"Probe": {"count": 5, "target": "Top"}},
      "children": [
        {"name": "Shadow", "sprite": {"order": 3}},
        {"name": "Body", "clip": {"name": "Fire"}},
        {"name": "Front", "before": "Marks"},
        {"name": "Top", "pos": [0, 4]}
      ]})");
    eng::TemplateLoad load = f.Load("Tower");
    // Prints each load error as a failure of its own, so a broken merge shows its reasons and not
    // just the null template below.
    for (const std::string& e : load.errors) ADD_FAILURE() << e;
    const eng::Template* t = f.h.world().templates().Find("Tower");
    ASSERT_NE(t, nullptr);
    eng::GameObject* a = f.h.world().Instantiate(*t);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Tower") << "named after the extending file, not the base";
    EXPECT_EQ(a->tag(), "Wall");
    std::vector<std::string> names;
    for (eng::Transform* c : a->transform()->children()) names.push_back(c->gameObject()->name());
    // The base gives Shadow, Body, Marks. Front is put in ahead of Marks, and Top, which names no
    // place, goes to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"Shadow", "Body", "Front", "Marks", "Top"}));
    auto* shadow = a->FindChild("Shadow")->GetComponent<eng::SpriteRenderer>();
    // Art and size come from the base although the top file's sprite holds only "order": nested
    // objects are merged, not replaced whole.
    EXPECT_EQ(shadow->sprite(), (eng::Sprite{"art/yard/LampPost.svg", {1.0f, 0.3f}, {0.5f, 0.5f}}));
    EXPECT_EQ(shadow->sortingOrder(), 3);
    eng::GameObject* body = a->FindChild("Body");
    EXPECT_EQ(body->transform()->localPosition(), (eng::Vec2{0, 2})) << "from the middle base";
    EXPECT_EQ(body->GetComponent<eng::ClipPlayer>()->clipName(), "Fire");
    EXPECT_FALSE(a->FindChild("Marks")->activeSelf());
    auto* p = a->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 5);
    EXPECT_FLOAT_EQ(p->speed, 2.0f);
    EXPECT_EQ(p->target.Get(), a->FindChild("Top"));
}

TEST(TemplateLoader, AnExtensionThatCannotStandIsALoadError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Faults in a base are reported against the file that was asked for, so each message begins
    // with Bad.json. Indexes count in the merged tree: Body is the extending file's first child
    // but the base's second, hence children[1].colour. "before" is a key only in an extending
    // file, as the last case shows.
    const Case cases[] = {
        {R"({"extends": "base/Nobody"})", "Bad.json: extends: no base template base/Nobody"},
        {R"({"extends": "base/Loop1"})", "Bad.json: extends: base/Loop1 extends itself"},
        {R"({"extends": "Bad"})", "Bad.json: extends: Bad extends itself"},
        {R"({"extends": "../templates/base/Plain"})", "Bad.json: extends: expected the name of a base"},
        {R"({"extends": 3})", "Bad.json: extends: expected the name of a base"},
        {R"({"extends": "base/Broken"})", "Bad.json: extends: base base/Broken is not a JSON object"},
        {R"({"extends": "base/Plain", "children": [{"name": "Shadow", "before": "Body"}]})",
         "Bad.json: children[0].before: a child of the base keeps its place"},
        {R"({"extends": "base/Plain", "children": [{"name": "New", "before": "Nothing"}]})",
         "Bad.json: children: no child \"Nothing\" in the base to go before"},
        // The result is checked like any template, with its places in the extended tree.
        {R"({"extends": "base/Plain", "children": [{"name": "Shadow", "sprite": {"art": "nope"}}]})",
         "Bad.json: children[0].sprite.art: no file art/nope.svg"},
        {R"({"extends": "base/Plain", "children": [{"name": "Body", "colour": 1}]})",
         "Bad.json: children[1].colour: unknown key"},
        {R"({"children": [{"name": "A", "before": "B"}]})", "Bad.json: children[0].before: unknown key"},
    };
    for (const Case& c : cases) {
        TemplateFixture f;
        WriteAt(
            f, "base/Plain",
            R"({"children": [{"name": "Shadow", "sprite": {"art": "yard/LampPost"}}, {"name": "Body"}]})");
        // Two bases that extend each other. Following them from Loop1 comes back to Loop1, which
        // is the name in the expected message.
        WriteAt(f, "base/Loop1", R"({"extends": "base/Loop2"})");
        WriteAt(f, "base/Loop2", R"({"extends": "base/Loop1"})");
        WriteAt(f, "base/Broken", R"({"children": [)");
        f.Write("Bad", c.text);
        eng::TemplateLoad load = f.Load("Bad");
        EXPECT_FALSE(load.ok()) << c.text;
        ASSERT_FALSE(load.errors.empty()) << c.text;
        EXPECT_EQ(load.errors[0].rfind(c.error, 0), 0u) << c.text << "\n got: " << load.errors[0];
        // A lookup by name must agree with the direct load and not hand out the base alone or a
        // half-merged tree.
        EXPECT_EQ(f.h.world().templates().Find("Bad"), nullptr) << c.text;
    }
    // A base and a file nested far past any real tree end in an error, not the stack's end.
    TemplateFixture f;
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += R"({"a": )";
    deep += "1" + std::string(1000, '}');
    WriteAt(f, "base/Deep", deep);
    // The file repeats the key "a" at each depth of the base, so a merge working key by key would
    // have to go down both chains together. This tests the depth check on the way to the merge,
    // not just on a single file.
    f.Write("Bad", R"({"extends": "base/Deep", "a": )" + deep + "}");
    eng::TemplateLoad load = f.Load("Bad");
    ASSERT_FALSE(load.errors.empty());
    // Searched for anywhere in the message, since the test doesn't fix which of the two files is
    // named as too deep.
    EXPECT_NE(load.errors[0].find("nested deeper"), std::string::npos) << load.errors[0];
}
