// Templates: any text compiles to a template that builds, or to errors naming the place.
#include <filesystem>
#include <vector>

#include "engine/scene/TemplateLoader.h"
#include "fuzz/FuzzWorld.h"

namespace {

// Fields of the kinds a template sets, references among them.
class FuzzProbe : public eng::Behaviour {
public:
    int count = 0;
    float speed = 0.0f;
    std::string label;
    eng::Ref<eng::GameObject> target;
    std::vector<eng::Ref<eng::GameObject>> targets;
};

eng::TemplateRegistry& Registry() {
    static eng::TemplateRegistry* reg = [] {
        eng::TemplateRegistry* r = &fuzz::World().world().templates();
        r->RegisterBehaviour<FuzzProbe>("FuzzProbe")
            .Field("count", &FuzzProbe::count)
            .Field("speed", &FuzzProbe::speed)
            .Field("label", &FuzzProbe::label)
            .Field("target", &FuzzProbe::target)
            .Field("targets", &FuzzProbe::targets);
        return r;
    }();
    return *reg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::TemplateRegistry& reg = Registry();
    // Bases are looked up among the shipped templates, so "extends" is fuzzed against real files.
    static const std::filesystem::path folder = std::filesystem::path(LAWN_TEST_ASSETS) / "templates";
    eng::TemplateLoad load = eng::CompileTemplate(fuzz::Text(data, size), "fuzz.json", "fuzz", folder, reg);
    if (load.ok())
        if (eng::GameObject* o = load.tmpl.build(fuzz::World().world()))
            fuzz::World().world().DestroyImmediate(o);
    fuzz::TrimLog();
    return 0;
}
