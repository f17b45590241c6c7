/*
 * Turns a JSON template into a function that builds a tree of game objects in a World. The text is
 * parsed, laid over the bases it extends, and walked by Compiler into a flat list of nodes holding
 * deferred steps; references between objects are resolved last, when the whole tree is known.
 * Faults are gathered as messages, each led by the file label and mostly by a place such as
 * children[0].pos, so one run can report many. The place is shared state on the FieldContext:
 * whoever reads a value sets it first. The build function is set only when no fault was found, and
 * can be called again and again because it works from a shared constant copy of the nodes.
 */
#include "engine/scene/TemplateLoader.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AssetPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/JsonRead.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

using J = TemplateJson;

namespace tmpl {

namespace {
// Ending for type errors: a string where a number belongs gives ", got string".
std::string Got(const J& j) { return std::string(", got ") + j.type_name(); }

// Takes whole numbers as well as fractions, so 2 and 2.0 both read as a float. On failure out
// keeps its value, which is how a caller's default survives.
bool Number(const J& j, float& out, FieldContext& cx) {
    if (!j.is_number()) {
        cx.Error("expected a number" + Got(j));
        return false;
    }
    out = j.get<float>();
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A dot counts only after the last slash: "yard/Lamp.png" has an extension, "yard.v2/Lamp" has
// none.
bool HasExtension(const std::string& s) {
    auto slash = s.find_last_of('/');
    auto dot = s.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
}  // namespace

bool Read(const J& j, bool& out, FieldContext& cx) {
    if (!j.is_boolean()) {
        cx.Error("expected true or false" + Got(j));
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool Read(const J& j, int& out, FieldContext& cx) {
    // The test looks at how the number is written, so 3.0 is refused here even though its value is
    // whole.
    if (!j.is_number_integer()) {
        cx.Error("expected a whole number" + Got(j));
        return false;
    }
    try {
        // ReadInteger reports a number it will not convert by throwing. The exception is turned
        // into an ordinary message here, so that compiling goes on and later faults are reported
        // too.
        out = Json::ReadInteger<int>(j);
    } catch (const JsonError& e) {
        cx.Error(e.detail());
        return false;
    }
    return true;
}

bool Read(const J& j, float& out, FieldContext& cx) { return Number(j, out, cx); }

bool Read(const J& j, std::string& out, FieldContext& cx) {
    if (!j.is_string()) {
        cx.Error("expected a string" + Got(j));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool Read(const J& j, Vec2& out, FieldContext& cx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        // The type is named only when the value is no list at all. For a list of the wrong length
        // or content, "got array" would tell the reader nothing.
        cx.Error("expected [x, y]" + (j.is_array() ? std::string() : Got(j)));
        return false;
    }
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
bool Read(const J& j, Color& out, FieldContext& cx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The '#' is optional: "FF8000" and "#FF8000" read the same.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Alpha starts at 1, so the forms with three channels come out opaque.
        float ch[4] = {1, 1, 1, 1};
        bool ok = s.size() == 6 || s.size() == 8;
        for (size_t i = 0; ok && i < s.size() / 2; ++i) {
            int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
            // HexDigit gives -1 for a bad character, which clears ok and ends the loop; the
            // channel computed from it is then not used. For a good pair such as "80", 8 * 16 + 0
            // = 128, and 128 / 255 is about 0.502.
            ok = hi >= 0 && lo >= 0;
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (ok) {
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float ch[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            ok = ok && j[i].is_number();
            if (ok) ch[i] = j[i].get<float>();
        }
        if (ok) {
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
    }
    cx.Error("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])" +
             (j.is_string() || j.is_array() ? std::string() : Got(j)));
    return false;
}

// Runs the callback over a list with the context's place set to the element at hand, such as
// particles.sheet[2], so that errors raised inside the callback point at that element. The result
// is true only if every call returned true, which includes an empty list.
bool ReadArray(const J& j, FieldContext& cx, const std::function<bool(const J&)>& each) {
    if (!j.is_array()) {
        cx.Error("expected a list" + Got(j));
        return false;
    }
    // A copy is needed, because SetPlace in the loop changes the place this was read from.
    const std::string base = cx.place();
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        cx.SetPlace(base + "[" + std::to_string(i) + "]");
        // The callback stands before &&, so it still runs after an earlier element failed and the
        // faults of later elements are reported as well.
        ok = each(j[i]) && ok;
    }
    cx.SetPlace(base);
    return ok;
}

}  // namespace tmpl

namespace {

using tmpl::FieldContext;
using tmpl::KindThrower;
using tmpl::ThrowKind;

// The root's place is empty, so its keys appear bare ("pos") and deeper ones with dots
// ("sprite.size").
std::string Join(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

// Makes a type name readable for error messages. __cxa_demangle allocates the result with malloc,
// so it is copied and freed here; when it fails, the raw name is used.
std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : name;
    std::free(out);
    return s;
}

// The keys of one JSON object: each read key is ticked off, and whatever is left is unknown.
class Keys {
public:
    Keys(const J& j, FieldContext& cx, std::string place) : j_(j), cx_(cx), place_(std::move(place)) {
        ok_ = j.is_object();
        if (!ok_) {
            cx_.SetPlace(place_);
            cx_.Error(std::string("expected an object, got ") + j.type_name());
        }
    }
    bool ok() const { return ok_; }
    const std::string& place() const { return place_; }

    // The value of key (ticked off), or null when it is absent; the context's place is set to it.
    const J* Take(const char* key) {
        if (!ok_) return nullptr;
        auto it = j_.find(key);
        if (it == j_.end()) return nullptr;
        // Marked as used before its type is checked, so a known key with a bad value gets one
        // error and is not called unknown as well.
        used_.insert(key);
        cx_.SetPlace(Join(place_, key));
        return &*it;
    }
    template <class V>
    void Get(const char* key, V& out) {
        if (const J* v = Take(key)) tmpl::Read(*v, out, cx_);
    }
    // Call once every known key was taken: the rest are errors.
    void Done() {
        if (!ok_) return;
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!used_.count(it.key())) {
                cx_.SetPlace(Join(place_, it.key()));
                cx_.Error("unknown key");
            }
    }
    FieldContext& cx() { return cx_; }

private:
    const J& j_;
    FieldContext& cx_;
    // An own copy, since the context's place moves on with each key that is read while this one
    // must stay the prefix.
    std::string place_;
    std::set<std::string> used_;
    bool ok_ = true;
};

// Art is named under assets/art/ without ".svg": "yard/LampPost" is art/yard/LampPost.svg.
std::string ArtPath(const std::string& art) {
    if (art.empty()) return art;
    return "art/" + art + (tmpl::HasExtension(art) ? "" : ".svg");
}

bool AssetExists(const std::string& relative) {
    // With an error code the check does not throw on a file system error; such a path simply
    // counts as not there.
    std::error_code ec;
    return std::filesystem::is_regular_file(AssetPath(relative), ec);
}

// Checking the file while compiling turns a misspelt name into a load error at the "art" key. An
// empty name gives an empty path and skips the check.
void ReadArt(Keys& k, std::string& path) {
    std::string art;
    if (const J* v = k.Take("art"); v && tmpl::Read(*v, art, k.cx())) {
        path = ArtPath(art);
        if (!path.empty() && !AssetExists(path)) k.cx().Error("no file " + path);
    }
}

void ReadSpriteKeys(Keys& k, Sprite& s) {
    s.size = {0, 0};  // the picture's own size unless given
    ReadArt(k, s.path);
    k.Get("size", s.size);
    k.Get("pivot", s.pivot);
}

// "background", "default", "main", "front" or a number.
void ReadLayer(Keys& k, int& layer) {
    const J* v = k.Take("layer");
    if (!v) return;
    if (v->is_number_integer()) {
        tmpl::Read(*v, layer, k.cx());
        return;
    }
    // Built on the first call and shared by later ones. The names stand for the same constants the
    // code uses, so a template need not repeat their numbers.
    static const std::map<std::string, int> names = {{"background", kLayerBackground},
                                                     {"default", kLayerDefault},
                                                     {"main", kLayerMain},
                                                     {"front", kLayerFront}};
    if (v->is_string())
        if (auto it = names.find(v->get<std::string>()); it != names.end()) {
            layer = it->second;
            return;
        }
    k.cx().Error("expected background, default, main, front or a number");
}

// Maps a word to a value of E. With an absent key, a value of another type or an unknown word, out
// keeps its default; the last two are also reported with the accepted words, which come in
// alphabetical order because std::map sorts its keys.
template <class E>
void ReadChoice(Keys& k, const char* key, E& out, const std::map<std::string, E>& choices) {
    const J* v = k.Take(key);
    if (!v) return;
    if (v->is_string())
        if (auto it = choices.find(v->get<std::string>()); it != choices.end()) {
            out = it->second;
            return;
        }
    std::string names;
    for (auto& [name, value] : choices) names += (names.empty() ? "" : ", ") + name;
    k.cx().Error("expected one of " + names);
}

// [min, max] or one number for both.
void ReadRange(Keys& k, const char* key, float& lo, float& hi) {
    const J* v = k.Take(key);
    if (!v) return;
    if (v->is_number()) {
        lo = hi = v->get<float>();
        return;
    }
    Vec2 r;
    if (tmpl::Read(*v, r, k.cx())) lo = r.x, hi = r.y;
}

// Values every renderer has.
struct RenderLook {
    int layer = kLayerDefault;
    int order = 0;
    Color color = Color::White();
    MaskInteraction masked = MaskInteraction::None;
    bool enabled = true;
    void Read(Keys& k) {
        ReadLayer(k, layer);
        k.Get("order", order);
        k.Get("color", color);
        ReadChoice<MaskInteraction>(k, "masked", masked,
                                    {{"none", MaskInteraction::None},
                                     {"inside", MaskInteraction::VisibleInsideMask},
                                     {"outside", MaskInteraction::VisibleOutsideMask}});
        k.Get("enabled", enabled);
    }
    void Apply(Renderer& r) const {
        r.SetSortingLayer(layer);
        r.SetSortingOrder(order);
        r.SetColor(color);
        r.SetMaskInteraction(masked);
        // Called only to switch off; otherwise the component keeps the enabled state it was added
        // with.
        if (!enabled) r.SetEnabled(false);
    }
};

// One object of the template in compiled form. It holds no pointer to a game object: parent and
// children are indexes into the compiler's node list, so the same nodes can serve several builds.
struct Node {
    std::string name;
    std::string tag;
    bool active = true;
    Vec2 pos{};
    float z = 0.0f;
    float rot = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    // Index of the parent, or -1 for the root. It is smaller than the node's own index, because a
    // node is appended before its children are compiled.
    int parent = -1;
    // Kept in file order, which is what gives "A[1]" its meaning in Resolve. The build does not
    // read it; it goes by parent.
    std::vector<std::pair<std::string, int>> children;  // name, index
    // Build steps that add and set up components, run in the order they were pushed. Some rely on
    // that order: the animator looks for the clip player that an earlier step added.
    std::vector<std::function<void(GameObject&)>> parts;
    // Stands for the component types this object will have, so ResolveRefs can check a reference's
    // type before any object exists.
    std::vector<KindThrower> kinds;
    struct BehaviourPart {
        // A plain pointer used again at build time, so the class it points to must live as long as
        // the build function.
        const BehaviourClass* cls;
        std::vector<FieldApply> fields;
    };
    std::vector<BehaviourPart> behaviours;
};

// A reference found in a behaviour field, kept until the whole tree is compiled. That way a field
// may name an object that comes later in the file.
struct PendingRef {
    std::string path;
    // Where the reference stood. It is saved because the context's place has moved on by the time
    // the path is resolved.
    std::string place;
    // Null means that an object of whatever kind will do.
    bool (*isKind)(KindThrower);
    std::string kindName;
    // Shared with the caller of RefTo, so the index written here by ResolveRefs is seen by whoever
    // holds the returned pointer.
    std::shared_ptr<int> slot;
};

// Compiles one template. CompileNode must finish for the root before ResolveRefs is called, and
// the nodes may be used only if errors is empty afterwards. It is itself the FieldContext passed
// to the readers, so their messages land in errors.
class Compiler final : public FieldContext {
public:
    Compiler(std::string file, const TemplateRegistry& registry)
        : file_(std::move(file)), registry_(registry) {}

    // Records the fault and returns, so compiling goes on. A message looks like "Lamp.json:
    // children[0].pos: expected [x, y]"; at the root the place is left out.
    void Error(const std::string& what) override {
        errors.push_back(file_ + ": " + (place().empty() ? "" : place() + ": ") + what);
    }

    // Returns a slot that holds -1 until ResolveRefs writes the object's index into it, so it must
    // not be used as an index before then. A path that is no string is reported and gives an empty
    // pointer.
    std::shared_ptr<int> RefTo(const J& path, bool (*isKind)(KindThrower), const char* kindName) override {
        std::string p;
        if (!path.is_string()) {
            Error("expected an object path (a string)" + std::string(", got ") + path.type_name());
            return {};
        }
        p = path.get<std::string>();
        auto slot = std::make_shared<int>(-1);
        pending_.push_back({p, place(), isKind, kindName, slot});
        return slot;
    }

    void CompileNode(const J& j, int parent, const std::string& place, const std::string& defaultName);
    void ResolveRefs();

    // Index 0 is the root and parents come before their children. Nodes are only appended, so an
    // index stays valid, while a reference to a node does not survive the next append.
    std::vector<Node> nodes;
    std::vector<std::string> errors;

private:
    void Components(Keys& k, Node& n);
    void Behaviours(const J& j, Node& n, const std::string& place);
    int Resolve(const std::string& path);

    std::string file_;
    const TemplateRegistry& registry_;
    std::vector<PendingRef> pending_;
};

// Compiles one object and then, by recursion, its children, so nodes are stored depth first. The
// default name is the template's name for the root and "GameObject" for children.
void Compiler::CompileNode(const J& j, int parent, const std::string& place, const std::string& defaultName) {
    const int index = static_cast<int>(nodes.size());
    // Appended before any check, so even a damaged root leaves one node and the indexes of later
    // nodes follow from the list's size.
    nodes.emplace_back();
    Keys k(j, *this, place);
    {
        // The reference lives only in this block. Compiling the children appends to nodes, which
        // may move the elements and would leave it dangling.
        Node& n = nodes.back();
        n.parent = parent;
        n.name = defaultName;
        if (!k.ok()) return;
        k.Get("name", n.name);
        k.Get("tag", n.tag);
        k.Get("active", n.active);
        k.Get("pos", n.pos);
        k.Get("z", n.z);
        k.Get("rot", n.rot);
        // One number scales both axes: 2 gives (2, 2), the same as [2, 2].
        if (const J* s = k.Take("scale")) {
            if (s->is_number())
                n.scale = {s->get<float>(), s->get<float>()};
            else
                tmpl::Read(*s, n.scale, *this);
        }
        Components(k, n);
        if (const J* b = k.Take("behaviours")) Behaviours(*b, n, Join(place, "behaviours"));
    }
    // Done after the keys were read, so the parent's list gets the final name and not the default.
    // The node is looked up by index again because the reference above is gone.
    if (parent >= 0)
        nodes[static_cast<size_t>(parent)].children.push_back(
            {nodes[static_cast<size_t>(index)].name, index});
    if (const J* kids = k.Take("children")) {
        const std::string base = Join(place, "children");
        if (!kids->is_array()) {
            Error(std::string("expected a list, got ") + kids->type_name());
        } else {
            for (size_t i = 0; i < kids->size(); ++i)
                CompileNode((*kids)[i], index, base + "[" + std::to_string(i) + "]", "GameObject");
        }
    }
    // Has to come after "children" was taken, otherwise that key would be reported as unknown.
    k.Done();
}

// Each block reads one component's keys into locals that start at the defaults, notes the
// component's kind, and pushes a step that creates it at build time. Steps run in the order of the
// blocks, whatever the order of keys in the file. A block with faults still pushes its step, which
// does no harm since the recorded errors keep the template from being built.
void Compiler::Components(Keys& k, Node& n) {
    const std::string& at = k.place();
    if (const J* v = k.Take("sprite")) {
        Keys s(*v, *this, Join(at, "sprite"));
        Sprite sprite;
        RenderLook look;
        bool flipX = false, flipY = false, lit = true;
        std::string slot;
        ReadSpriteKeys(s, sprite);
        look.Read(s);
        s.Get("flipX", flipX);
        s.Get("flipY", flipY);
        s.Get("lit", lit);
        s.Get("slot", slot);
        s.Done();
        n.kinds.push_back(&ThrowKind<SpriteRenderer>);
        // Captured by value here and in the blocks below: the locals are gone when the step runs,
        // and it may run once for each build.
        n.parts.push_back([=](GameObject& o) {
            auto* r = o.AddComponent<SpriteRenderer>();
            r->SetSprite(sprite);
            look.Apply(*r);
            r->SetFlipX(flipX);
            r->SetFlipY(flipY);
            r->SetReceivesLight(lit);
            if (!slot.empty()) r->SetTextureSlot(slot);
        });
    }
    bool hasClip = false;
    if (const J* v = k.Take("clip")) {
        std::string name, seq;
        RenderLook look;
        bool loop = true, playing = true;
        float rate = 1.0f;
        // The short form: "clip": "walk" means the same as {"name": "walk"} with the defaults for
        // the rest.
        if (v->is_string()) {
            name = v->get<std::string>();
        } else {
            Keys c(*v, *this, Join(at, "clip"));
            c.Get("name", name);
            c.Get("seq", seq);
            c.Get("loop", loop);
            c.Get("playing", playing);
            c.Get("rate", rate);
            look.Read(c);
            c.Done();
            // Reading the keys and Done moved the place, so it is set back to the name before the
            // checks on it. In the short form the place is still "clip", which is where the name
            // stands.
            SetPlace(Join(at, "clip.name"));
        }
        if (name.empty())
            Error("a clip needs a name");
        else if (!AssetExists("clips/" + name + ".json"))
            Error("no clip clips/" + name + ".json");
        // Set even when the name is bad, so the animator block does not add a second error saying
        // that there is no clip.
        hasClip = true;
        n.kinds.push_back(&ThrowKind<ClipPlayer>);
        n.parts.push_back([=](GameObject& o) {
            auto* p = o.AddComponent<ClipPlayer>();
            p->SetClip(name);
            if (!seq.empty()) p->SetSequence(seq);
            look.Apply(*p);
            p->SetLoop(loop);
            p->SetPlayRate(rate);
            if (!playing) p->Stop();
        });
    }
    if (const J* v = k.Take("animator")) {
        std::string controller, player;
        float speed = 1.0f;
        if (v->is_string()) {
            controller = v->get<std::string>();
        } else {
            Keys a(*v, *this, Join(at, "animator"));
            a.Get("controller", controller);
            a.Get("speed", speed);
            a.Get("player", player);
            a.Done();
            SetPlace(Join(at, "animator.controller"));
        }
        if (controller.empty())
            Error("an animator needs a controller");
        else if (!AssetExists("animators/" + controller + ".json"))
            Error("no animator animators/" + controller + ".json");
        // An animator needs something to drive: a clip player on the same object or the path of
        // another one. A given path is handed on as text and does not go through Resolve.
        if (player.empty() && !hasClip) {
            SetPlace(Join(at, "animator"));
            Error("no clip on this object for the animator to drive (give \"player\": a child path)");
        }
        n.kinds.push_back(&ThrowKind<Animator>);
        n.parts.push_back([=](GameObject& o) {
            auto* a = o.AddComponent<Animator>();
            a->SetController(controller);
            // Finds the player because the clip's step was pushed earlier and has already run on
            // this object.
            if (player.empty())
                a->SetPlayer(o.GetComponent<ClipPlayer>());
            else
                a->SetPlayerPath(player);
            a->SetSpeed(speed);
        });
    }
    if (const J* v = k.Take("text")) {
        Keys t(*v, *this, Join(at, "text"));
        std::string text;
        int size = 36, align = 0;
        Vec2 box{0, 0}, pivot{0.5f, 0.5f};
        RenderLook look;
        t.Get("text", text);
        t.Get("size", size);
        t.Get("box", box);
        t.Get("pivot", pivot);
        // Text here takes its alignment as a sign, -1, 0 or 1, unlike "label" below, which uses
        // the TextAlign values.
        ReadChoice<int>(t, "align", align, {{"left", -1}, {"center", 0}, {"right", 1}});
        look.Read(t);
        t.Done();
        n.kinds.push_back(&ThrowKind<TextMesh>);
        n.parts.push_back([=](GameObject& o) {
            auto* m = o.AddComponent<TextMesh>();
            m->SetText(text);
            m->SetFontSize(size);
            m->SetBoxSize(box);
            m->SetPivot(pivot);
            m->SetAlignment(align);
            look.Apply(*m);
        });
    }
    if (const J* v = k.Take("image")) {
        Keys i(*v, *this, Join(at, "image"));
        std::string path;
        Color color = Color::White();
        bool raycast = true;
        ReadArt(i, path);
        i.Get("color", color);
        i.Get("raycast", raycast);
        i.Done();
        n.kinds.push_back(&ThrowKind<Image>);
        // Listed under both kinds, so a field that asks for a RectTransform may name an object
        // that has an image but no "rect" key.
        n.kinds.push_back(&ThrowKind<RectTransform>);
        n.parts.push_back([=](GameObject& o) {
            auto* img = o.AddComponent<Image>();
            if (!path.empty()) img->SetSprite(path);
            img->SetColor(color);
            img->SetRaycastTarget(raycast);
        });
    }
    if (const J* v = k.Take("label")) {
        Keys t(*v, *this, Join(at, "label"));
        std::string text;
        int size = 32;
        Color color = Color::White();
        TextAlign align = TextAlign::Center;
        bool raycast = false;  // labels let the pointer through unless asked
        t.Get("text", text);
        t.Get("size", size);
        t.Get("color", color);
        t.Get("raycast", raycast);
        ReadChoice<TextAlign>(
            t, "align", align,
            {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
        t.Done();
        n.kinds.push_back(&ThrowKind<Text>);
        n.kinds.push_back(&ThrowKind<RectTransform>);
        n.parts.push_back([=](GameObject& o) {
            auto* label = o.AddComponent<Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetColor(color);
            label->SetAlignment(align);
            label->SetRaycastTarget(raycast);
        });
    }
    if (const J* v = k.Take("rect")) {
        Keys r(*v, *this, Join(at, "rect"));
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos{}, size{100, 100};
        bool stretch = false;
        // "anchor" is a shorthand that sets both corners and is read first, so either corner can
        // still be given by itself: "anchor": [0, 1] with "anchorMax": [1, 1] gives (0, 1) to (1,
        // 1).
        if (const J* a = r.Take("anchor"); a && tmpl::Read(*a, anchorMin, *this)) anchorMax = anchorMin;
        r.Get("anchorMin", anchorMin);
        r.Get("anchorMax", anchorMax);
        r.Get("pivot", pivot);
        r.Get("pos", pos);
        r.Get("size", size);
        r.Get("stretch", stretch);
        r.Done();
        n.kinds.push_back(&ThrowKind<RectTransform>);
        n.parts.push_back([=](GameObject& o) {
            // Takes the RectTransform already on the object, if there is one, and adds one only
            // otherwise. This block stands after "image" and "label" so that their steps have run
            // by then.
            auto* rt = o.GetComponent<RectTransform>();
            if (!rt) rt = o.AddComponent<RectTransform>();
            // Stretch wins over the other keys: anchors, pivot, position and size are then read
            // and checked but not applied.
            if (stretch)
                rt->Stretch();
            else if (anchorMin == anchorMax)
                rt->Set(anchorMin, pivot, pos, size);
            else {
                rt->SetAnchors(anchorMin, anchorMax);
                rt->SetPivot(pivot);
                rt->SetAnchoredPosition(pos);
                rt->SetSizeDelta(size);
            }
        });
    }
    if (const J* v = k.Take("audio")) {
        Keys a(*v, *this, Join(at, "audio"));
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        a.Get("clip", clip);
        a.Get("loop", loop);
        a.Get("volume", volume);
        a.Done();
        n.kinds.push_back(&ThrowKind<AudioSource>);
        n.parts.push_back([=](GameObject& o) {
            auto* s = o.AddComponent<AudioSource>();
            if (!clip.empty()) s->SetClip(clip);
            s->SetLoop(loop);
            if (volume != 1.0f) s->SetVolume(volume);
        });
    }
    if (const J* v = k.Take("box")) {
        Keys b(*v, *this, Join(at, "box"));
        Vec2 size{1, 1}, offset{};
        bool enabled = true;
        b.Get("size", size);
        b.Get("offset", offset);
        b.Get("enabled", enabled);
        b.Done();
        n.kinds.push_back(&ThrowKind<BoxCollider2D>);
        n.parts.push_back([=](GameObject& o) {
            auto* c = o.AddComponent<BoxCollider2D>();
            c->SetSize(size);
            c->SetOffset(offset);
            if (!enabled) c->SetEnabled(false);
        });
    }
    if (const J* v = k.Take("circle")) {
        Keys b(*v, *this, Join(at, "circle"));
        float radius = 0.5f;
        Vec2 offset{};
        bool enabled = true;
        b.Get("radius", radius);
        b.Get("offset", offset);
        b.Get("enabled", enabled);
        b.Done();
        n.kinds.push_back(&ThrowKind<CircleCollider2D>);
        n.parts.push_back([=](GameObject& o) {
            auto* c = o.AddComponent<CircleCollider2D>();
            c->SetRadius(radius);
            c->SetOffset(offset);
            if (!enabled) c->SetEnabled(false);
        });
    }
    if (const J* v = k.Take("capsule")) {
        Keys b(*v, *this, Join(at, "capsule"));
        Vec2 size{1, 1}, offset{};
        bool enabled = true;
        CapsuleDirection2D dir = CapsuleDirection2D::Vertical;
        b.Get("size", size);
        b.Get("offset", offset);
        b.Get("enabled", enabled);
        ReadChoice<CapsuleDirection2D>(
            b, "dir", dir,
            {{"vertical", CapsuleDirection2D::Vertical}, {"horizontal", CapsuleDirection2D::Horizontal}});
        b.Done();
        n.kinds.push_back(&ThrowKind<CapsuleCollider2D>);
        n.parts.push_back([=](GameObject& o) {
            auto* c = o.AddComponent<CapsuleCollider2D>();
            c->SetSize(size);
            c->SetOffset(offset);
            c->SetDirection(dir);
            if (!enabled) c->SetEnabled(false);
        });
    }
    if (const J* v = k.Take("body")) {
        Keys b(*v, *this, Join(at, "body"));
        Vec2 velocity{};
        bool simulated = true;
        b.Get("velocity", velocity);
        b.Get("simulated", simulated);
        b.Done();
        n.kinds.push_back(&ThrowKind<Rigidbody2D>);
        n.parts.push_back([=](GameObject& o) {
            auto* r = o.AddComponent<Rigidbody2D>();
            r->SetVelocity(velocity);
            r->SetSimulated(simulated);
        });
    }
    if (const J* v = k.Take("group")) {
        Keys g(*v, *this, Join(at, "group"));
        // A group has a layer and an order but no colour or mask of its own, so it reads these two
        // keys without RenderLook.
        int layer = kLayerDefault, order = 0;
        ReadLayer(g, layer);
        g.Get("order", order);
        g.Done();
        n.kinds.push_back(&ThrowKind<SortingGroup>);
        n.parts.push_back([=](GameObject& o) {
            auto* s = o.AddComponent<SortingGroup>();
            s->SetSortingLayer(layer);
            s->SetSortingOrder(order);
        });
    }
    if (const J* v = k.Take("mask")) {
        Keys m(*v, *this, Join(at, "mask"));
        Sprite sprite;
        // Read as a pair of floats and rounded when applied, so [1.6, 4] becomes 2 and 4.
        Vec2 range{0, 0};
        ReadSpriteKeys(m, sprite);
        m.Get("range", range);
        m.Done();
        n.kinds.push_back(&ThrowKind<SpriteMask>);
        n.parts.push_back([=](GameObject& o) {
            auto* s = o.AddComponent<SpriteMask>();
            s->SetSprite(sprite);
            s->SetRange(static_cast<int>(std::lround(range.x)), static_cast<int>(std::lround(range.y)));
        });
    }
    if (const J* v = k.Take("light")) {
        Keys l(*v, *this, Join(at, "light"));
        Light2D::Kind kind = Light2D::Kind::Point;
        Color color = Color::White();
        float intensity = 1.0f, inner = 0.0f, outer = 1.0f;
        bool enabled = true;
        ReadChoice<Light2D::Kind>(l, "kind", kind,
                                  {{"point", Light2D::Kind::Point}, {"global", Light2D::Kind::Global}});
        l.Get("color", color);
        l.Get("intensity", intensity);
        l.Get("inner", inner);
        l.Get("outer", outer);
        l.Get("enabled", enabled);
        l.Done();
        n.kinds.push_back(&ThrowKind<Light2D>);
        n.parts.push_back([=](GameObject& o) {
            auto* light = o.AddComponent<Light2D>();
            light->SetKind(kind);
            light->SetColor(color);
            light->SetIntensity(intensity);
            light->SetInnerRadius(inner);
            light->SetOuterRadius(outer);
            if (!enabled) light->SetEnabled(false);
        });
    }
    if (const J* v = k.Take("particles")) {
        Keys p(*v, *this, Join(at, "particles"));
        // Keys that are absent keep the defaults that ParticleSettings itself sets, so those
        // defaults are not repeated here.
        ParticleSettings s;
        RenderLook look;
        p.Get("duration", s.duration);
        p.Get("loop", s.looping);
        p.Get("playOnEnable", s.playOnEnable);
        ReadRange(p, "life", s.lifetimeMin, s.lifetimeMax);
        ReadRange(p, "speed", s.speedMin, s.speedMax);
        ReadRange(p, "size", s.sizeMin, s.sizeMax);
        ReadRange(p, "rotation", s.rotationMin, s.rotationMax);
        ReadRange(p, "spin", s.angularVelocityMin, s.angularVelocityMax);
        p.Get("direction", s.direction);
        p.Get("spread", s.spread);
        p.Get("radius", s.shapeRadius);
        p.Get("gravity", s.gravity);
        p.Get("startColor", s.startColor);
        p.Get("endColor", s.endColor);
        p.Get("rate", s.emissionRate);
        p.Get("max", s.maxParticles);
        p.Get("sheetCycles", s.sheetCycles);
        if (const J* b = p.Take("bursts"))
            tmpl::ReadArray(*b, *this, [&](const J& e) {
                Vec2 tc;
                if (!tmpl::Read(e, tc, *this)) return false;
                s.bursts.push_back({tc.x, static_cast<int>(std::lround(tc.y))});
                return true;
            });
        if (const J* sheet = p.Take("sheet"))
            tmpl::ReadArray(*sheet, *this, [&](const J& e) {
                Sprite frame;
                if (!tmpl::Read(e, frame, *this)) return false;
                s.sheet.push_back(frame);
                return true;
            });
        ReadChoice<SheetMode>(p, "sheetMode", s.sheetMode,
                              {{"random", SheetMode::RandomFrame}, {"lifetime", SheetMode::OverLifetime}});
        ReadChoice<SimulationSpace>(p, "space", s.space,
                                    {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}});
        look.Read(p);
        p.Done();
        n.kinds.push_back(&ThrowKind<ParticleSystem>);
        n.parts.push_back([=](GameObject& o) {
            auto* ps = o.AddComponent<ParticleSystem>();
            ps->settings = s;
            look.Apply(*ps);
        });
    }
}

// Compiles an object that maps class names to their fields. Being keys, the names are unique, so a
// game object gets at most one behaviour of a class this way. A bad class or field is reported and
// skipped, and the rest are still checked.
void Compiler::Behaviours(const J& j, Node& n, const std::string& place) {
    SetPlace(place);
    if (!j.is_object()) {
        Error(std::string("expected an object of classes, got ") + j.type_name());
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = Join(place, it.key());
        SetPlace(at);
        const BehaviourClass* cls = registry_.FindBehaviour(it.key());
        if (!cls) {
            Error("unknown behaviour class");
            continue;
        }
        Node::BehaviourPart part{cls, {}};
        const J& fields = it.value();
        if (!fields.is_object()) {
            Error(std::string("expected an object of fields, got ") + fields.type_name());
            continue;
        }
        for (auto f = fields.begin(); f != fields.end(); ++f) {
            SetPlace(Join(at, f.key()));
            const BehaviourClass::FieldCompiler* compile = cls->FindField(f.key());
            if (!compile) {
                Error("unknown field of " + cls->name());
                continue;
            }
            // The field's compiler checks the value now and returns the step that sets it later.
            // An empty step is not stored, so the build can call the stored ones without a test.
            if (FieldApply apply = (*compile)(f.value(), *this)) part.fields.push_back(std::move(apply));
        }
        // Noted like the built-in components, so other fields can refer to this object by its
        // behaviour class.
        n.kinds.push_back(cls->thrower());
        n.behaviours.push_back(std::move(part));
    }
}

// "." is the root; "A/B" walks names from the root; "A[1]" is the second child named A.
int Compiler::Resolve(const std::string& path) {
    if (path.empty()) return -1;
    int at = 0;
    if (path == ".") return at;
    std::stringstream in(path);
    std::string seg;
    while (std::getline(in, seg, '/')) {
        std::string name = seg;
        int nth = 0;
        // A part that ends in ']' and has a '[' is read as name and number, so an object whose own
        // name has that form cannot be reached by it.
        if (auto open = seg.find('['); open != std::string::npos && seg.back() == ']') {
            name = seg.substr(0, open);
            std::string num = seg.substr(open + 1, seg.size() - open - 2);
            // from_chars stops at the first character it cannot use, so the end is compared too:
            // "A[1x]" and "A[]" are refused and not read as some number.
            auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), nth);
            if (num.empty() || ec != std::errc() || end != num.data() + num.size() || nth < 0) return -1;
        }
        int found = -1;
        // nth counts down on matching names only, because && skips the decrement for the others.
        // With children A, B, A and "A[1]", the first A takes nth from 1 to 0, B leaves it alone,
        // and the second A matches.
        for (auto& [childName, index] : nodes[static_cast<size_t>(at)].children)
            if (childName == name && nth-- == 0) {
                found = index;
                break;
            }
        if (found < 0) return -1;
        at = found;
    }
    return at;
}

// Fills the slots handed out by RefTo. It must run after the whole tree is compiled, since it
// needs the final children and kinds of the nodes. A reference that fails is reported at the field
// it came from, and its slot stays at -1.
void Compiler::ResolveRefs() {
    for (PendingRef& r : pending_) {
        SetPlace(r.place);
        if (nodes.empty()) return;
        int index = Resolve(r.path);
        if (index < 0) {
            Error("no object \"" + r.path + "\" in this template");
            continue;
        }
        if (r.isKind) {
            bool found = false;
            // An object has several kinds, and one match is enough. The tests need no game object,
            // so a wrong reference is found at load time and not during a build.
            for (KindThrower k : nodes[static_cast<size_t>(index)].kinds) found = found || r.isKind(k);
            if (!found) {
                Error("object \"" + r.path + "\" has no " + Demangle(r.kindName.c_str()));
                continue;
            }
        }
        *r.slot = index;
    }
}

}  // namespace

namespace tmpl {
// Accepts an art name or an object. The name alone gives size (0, 0), which stands for the
// picture's own size, and a centred pivot.
bool Read(const J& j, Sprite& out, FieldContext& cx) {
    if (j.is_string()) {
        out = Sprite{ArtPath(j.get<std::string>()), {0, 0}, {0.5f, 0.5f}};
        if (!out.path.empty() && !AssetExists(out.path)) {
            cx.Error("no file " + out.path);
            return false;
        }
        return true;
    }
    // Starts from the context's current place, so keys are reported under the list element or
    // field being read, such as sheet[1].art.
    Keys k(j, cx, cx.place());
    if (!k.ok()) return false;
    ReadSpriteKeys(k, out);
    k.Done();
    return true;
}
}  // namespace tmpl

namespace {

// How many bases a template may stand on, one over the other.
constexpr int kMaxBaseDepth = 8;
// How deep the laying over follows objects and children: far past any real tree, short of the
// stack's end.
constexpr int kMaxOverlayDepth = 200;

// A base is named like a template, from the templates folder: "base/Plant". No empty, "." or
// ".." part, so a name never leaves the folder.
bool BaseNameOk(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream in(name);
    std::string part;
    // getline yields no empty part after a final slash, so "base/" passes this loop and is caught
    // by the return below; "a//b" is caught here.
    while (std::getline(in, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return name.back() != '/';
}

// Declared early because Overlay and OverlayChildren call each other.
void Overlay(J& base, const J& over, const std::string& place, std::vector<std::string>& errors,
             const std::string& label, int depth);

// A child's name, "" when it has none (or one of the wrong type, which the compiler reports).
std::string ChildName(const J& kid) {
    if (!kid.is_object()) return {};
    auto it = kid.find("name");
    return it != kid.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A base's children with the extending file's laid over them. A child whose name a base child
// has (the first not yet taken) is laid over that child in its place; any other child is added
// after the base's, or before the base child its "before" names.
void OverlayChildren(J& base, const J& over, const std::string& place, std::vector<std::string>& errors,
                     const std::string& label, int depth) {
    if (!base.is_array() || !over.is_array()) {
        base = over;  // the compiler reports the wrong type
        return;
    }
    struct Added {
        J kid;
        std::string before;  // empty: after the base's children
        bool placed = false;
    };
    // Marks base children already matched, so that equal names pair up in order. With base
    // children A, B, A and two A entries in the file, the first is laid over the first A and the
    // second over the last.
    std::vector<bool> taken(base.size(), false);
    std::vector<Added> added;
    for (size_t i = 0; i < over.size(); ++i) {
        const J& kid = over[i];
        const std::string at = place + "[" + std::to_string(i) + "]";
        const std::string name = ChildName(kid);
        size_t match = base.size();
        // Stops at the first free child with the same name. A child without a name skips the
        // search and is added as new.
        for (size_t b = 0; !name.empty() && b < base.size() && match == base.size(); ++b)
            if (!taken[b] && ChildName(base[b]) == name) match = b;
        const J* before = kid.is_object() && kid.contains("before") ? &kid["before"] : nullptr;
        if (match != base.size()) {
            if (before) errors.push_back(label + ": " + at + ".before: a child of the base keeps its place");
            taken[match] = true;
            Overlay(base[match], kid, at, errors, label, depth + 1);
            continue;
        }
        Added a{kid, {}};
        if (before) {
            if (!before->is_string() || before->get<std::string>().empty())
                errors.push_back(label + ": " + at + ".before: expected the name of a child of the base");
            else
                a.before = before->get<std::string>();
            // "before" is an instruction for this merge and no key of an object; left in, the
            // compiler would report it as unknown.
            a.kid.erase("before");
        }
        added.push_back(std::move(a));
    }
    // Builds the merged list in base order and slips added children in. For a base of A, B and an
    // added C with "before": "B" the result is A, C, B. Several children before the same one keep
    // their file order.
    J out = J::array();
    for (J& b : base) {
        const std::string name = ChildName(b);
        for (Added& a : added)
            if (!a.placed && !a.before.empty() && a.before == name) {
                out.push_back(std::move(a.kid));
                // Marked so that a second base child of the same name does not take it again,
                // since its JSON has been moved away.
                a.placed = true;
            }
        out.push_back(std::move(b));
    }
    for (Added& a : added) {
        if (a.placed) continue;
        // No base child had that name. The child is still appended, but the recorded error makes
        // Extend fail.
        if (!a.before.empty())
            errors.push_back(label + ": " + place + ": no child \"" + a.before +
                             "\" in the base to go before");
        out.push_back(std::move(a.kid));
    }
    base = std::move(out);
}

// Objects merge key by key (children by name, as above); any other value replaces the base's.
void Overlay(J& base, const J& over, const std::string& place, std::vector<std::string>& errors,
             const std::string& label, int depth) {
    if (depth > kMaxOverlayDepth) {
        errors.push_back(label + ": " + place + ": nested deeper than the base can be laid over");
        return;
    }
    // Arrays such as "pos" are replaced whole and not merged by element. A null is a value like
    // the rest: it replaces the base's value and does not remove the key.
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string at = Join(place, it.key());
        if (it.key() == "children" && base.contains("children"))
            OverlayChildren(base["children"], it.value(), at, errors, label, depth + 1);
        else if (base.contains(it.key()))
            Overlay(base[it.key()], it.value(), at, errors, label, depth + 1);
        else
            base[it.key()] = it.value();
    }
}

// Replaces a file's tree by its base's with the file laid over it, through every base below.
// False, with the faults in `errors`, when a base is missing, damaged or extends itself.
bool Extend(J& j, const std::filesystem::path& folder, const std::string& label,
            std::vector<std::string>& chain, std::vector<std::string>& errors) {
    if (!j.is_object() || !j.contains("extends")) return true;
    const J& v = j["extends"];
    if (!v.is_string() || !BaseNameOk(v.get<std::string>())) {
        errors.push_back(label + ": extends: expected the name of a base template");
        return false;
    }
    const std::string baseName = v.get<std::string>();
    // The chain holds the names on the way from the first template to here. If Plant extends
    // base/Leafy and that extends Plant, the second Plant is found in the chain and the recursion
    // ends.
    for (const std::string& seen : chain)
        if (seen == baseName) {
            errors.push_back(label + ": extends: " + baseName + " extends itself through its bases");
            return false;
        }
    if (static_cast<int>(chain.size()) >= kMaxBaseDepth) {
        errors.push_back(label + ": extends: more than " + std::to_string(kMaxBaseDepth) + " bases deep");
        return false;
    }
    std::ifstream in(folder / (baseName + ".json"), std::ios::binary);
    if (!in) {
        errors.push_back(label + ": extends: no base template " + baseName);
        return false;
    }
    // Parsed without exceptions: a syntax error gives a discarded value, which is tested next.
    J base = J::parse(in, nullptr, false);
    if (base.is_discarded() || !base.is_object()) {
        errors.push_back(label + ": extends: base " + baseName + " is not a JSON object");
        return false;
    }
    chain.push_back(baseName);
    if (!Extend(base, folder, label, chain, errors)) return false;
    // Has to happen before the overlay, or a name given by the extending file would be erased with
    // it.
    base.erase("name");  // the root is named after the extending file unless it says
    // A copy without "extends", a key that the compiler does not know and would report.
    J over = j;
    over.erase("extends");
    // Overlay returns nothing, so a longer error list is the sign that it failed. Then j is left
    // as it was.
    const size_t before = errors.size();
    Overlay(base, over, "", errors, label, 0);
    if (errors.size() != before) return false;
    j = std::move(base);
    return true;
}

}  // namespace

// For "Lamp.json" the label in messages is "Lamp.json" and the template is called "Lamp". Bases
// are looked up from the file's own folder.
TemplateLoad LoadTemplate(const std::filesystem::path& file, const TemplateRegistry& registry) {
    TemplateLoad out;
    const std::string label = file.filename().string();
    const std::string name = file.stem().string();
    out.tmpl.name = name;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.errors.push_back(label + ": cannot be read");
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return CompileTemplate(text.str(), label, name, file.parent_path(), registry);
}

TemplateLoad CompileTemplate(const std::string& text, const std::string& label, const std::string& name,
                             const std::filesystem::path& folder, const TemplateRegistry& registry) {
    // Returned early with errors and no build function whenever a stage fails, so callers must
    // look at the errors before they build.
    TemplateLoad out;
    out.tmpl.name = name;
    J j;
    try {
        j = Json::ParseLimited<J>(text);
    } catch (const JsonError& e) {
        out.errors.push_back(label + ": " + e.what());
        return out;
    } catch (const std::exception&) {
        out.errors.push_back(label + ": not valid JSON");
        return out;
    }
    // Starts with the template's own name, so a base that leads back to it is noticed.
    std::vector<std::string> chain{name};
    if (!Extend(j, folder, label, chain, out.errors)) return out;
    // The compiler sees the merged tree, so a fault that came from a base is reported under this
    // file's label, at its place in the merged tree.
    Compiler c(label, registry);
    c.CompileNode(j, -1, "", name);
    c.ResolveRefs();
    if (!c.errors.empty()) {
        out.errors = std::move(c.errors);
        return out;
    }
    // Constant and shared: copies of the build function use the same nodes, and the nodes live as
    // long as one of those copies does.
    auto nodes = std::make_shared<const std::vector<Node>>(std::move(c.nodes));
    // Builds in three passes: create the objects with their components and behaviours, set the
    // behaviour fields, then switch off inactive objects. Returns the root.
    out.tmpl.build = [nodes](World& w) -> GameObject* {
        // Runs parallel to the nodes, so the index that ResolveRefs wrote into a slot also picks
        // the object of this build.
        TemplateObjects objs(nodes->size(), nullptr);
        std::vector<std::pair<Behaviour*, const Node::BehaviourPart*>> made;
        for (size_t i = 0; i < nodes->size(); ++i) {
            const Node& n = (*nodes)[i];
            // The parent's entry is already filled, because parents come before their children in
            // the list.
            Transform* parent = n.parent >= 0 ? objs[static_cast<size_t>(n.parent)]->transform() : nullptr;
            GameObject* o = w.CreateObject(n.name, parent);
            objs[i] = o;
            if (!n.tag.empty()) o->SetTag(n.tag);
            Transform* t = o->transform();
            t->SetLocalPosition(n.pos);
            if (n.z != 0.0f) t->SetZ(n.z);
            if (n.rot != 0.0f) t->SetLocalRotation(n.rot);
            t->SetLocalScale(n.scale);
            // Built-in components come before behaviours, so they are already on the object when a
            // behaviour is added.
            for (const auto& part : n.parts) part(*o);
            // Keeps the new behaviour together with its compiled fields for the next pass. The
            // address stays good because the node list is constant and held by this function.
            for (const auto& b : n.behaviours) made.push_back({b.cls->Add(*o), &b});
        }
        // Fields last: a field may name any object of the tree.
        for (auto& [b, part] : made)
            for (const FieldApply& f : part->fields) f(*b, objs);
        // Last, so components are added and fields set before an object is switched off, and
        // parents are switched off before their children.
        for (size_t i = 0; i < nodes->size(); ++i)
            if (!(*nodes)[i].active) objs[i]->SetActive(false);
        // There is at least one entry, since compiling the root appends a node before anything can
        // fail.
        return objs[0];
    };
    return out;
}

}  // namespace eng
