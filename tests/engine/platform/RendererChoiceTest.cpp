/*
 * Pins down three decisions behind the choice of renderer: whether a GL renderer string names a
 * CPU rasteriser, which mode wins among environment, configuration and SDL driver, and whether a
 * device folder holds a GPU node. The first two are tables of plain inputs and expected answers.
 * The third builds a throwaway folder on disk, so the result does not depend on the machine's real
 * devices.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/RendererChoice.h"

namespace {

using eng::RendererMode;

TEST(RendererChoiceTest, SoftwareRasterisersAreKnownByTheirGlRendererString) {
    struct Case {
        const char* gl;
        bool cpu;
    };
    // Matching ignores case and finds a name anywhere in the string: SwiftShader counts inside an
    // ANGLE description, while ANGLE alone does not, as the virgl row shows.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         true},
        {"GDI Generic", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},  // LLVM alone is no sign
        {"Adreno (TM) 640", false},
        {"Mali-G78", false},
        {"virgl (ANGLE)", false},
        {"", false},  // no GL at all (another renderer kind): keep it
    };
    for (const Case& c : cases) EXPECT_EQ(eng::IsSoftwareRasteriser(c.gl), c.cpu) << c.gl;
}

TEST(RendererChoiceTest, ModeComesFromTheEnvironmentThenTheConfigThenSdlsOwnChoice) {
    struct Case {
        RendererMode configured;
        const char* lawnEnv;
        const char* sdlDriver;
        RendererMode want;
        bool warns;
    };
    // An empty variable counts as unset, and surrounding spaces and case are ignored. An unknown
    // value warns and falls through to the next source: "bogus" leaves the configured Auto, which
    // then lets the driver "SOFTWARE" pick Software.
    const Case cases[] = {
        {RendererMode::Auto, nullptr, nullptr, RendererMode::Auto, false},
        {RendererMode::Auto, "software", nullptr, RendererMode::Software, false},
        {RendererMode::Software, " Accelerated ", nullptr, RendererMode::Accelerated, false},
        {RendererMode::Accelerated, "auto", nullptr, RendererMode::Auto, false},
        {RendererMode::Accelerated, "", nullptr, RendererMode::Accelerated, false},
        {RendererMode::Software, "gpu please", nullptr, RendererMode::Software, true},
        // In auto, an explicit SDL driver is obeyed; a forced mode is not overruled by it.
        {RendererMode::Auto, nullptr, "software", RendererMode::Software, false},
        {RendererMode::Auto, nullptr, "opengles2", RendererMode::Accelerated, false},
        {RendererMode::Auto, "accelerated", "software", RendererMode::Accelerated, false},
        {RendererMode::Auto, "bogus", "SOFTWARE", RendererMode::Software, true},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an earlier warning cannot satisfy a later check.
        std::string warning;
        EXPECT_EQ(eng::ResolveRendererMode(c.configured, c.lawnEnv, c.sdlDriver, warning), c.want)
            << (c.lawnEnv ? c.lawnEnv : "-") << " / " << (c.sdlDriver ? c.sdlDriver : "-");
        EXPECT_EQ(!warning.empty(), c.warns) << warning;
    }
}

TEST(RendererChoiceTest, GpuDevicesAreDrmNodesOrVendorNodes) {
    namespace fs = std::filesystem;
    struct Case {
        std::vector<const char*> files;
        bool gpu;
    };
    // Ordinary files are enough, since names decide. A dri folder alone proves nothing: an entry
    // under by-path is no card or render node.
    const Case cases[] = {
        {{}, false},           {{"null", "dri/by-path/platform-simple-framebuffer"}, false},
        {{"dri/card0"}, true}, {{"dri/renderD128"}, true},
        {{"nvidiactl"}, true}, {{"dxg"}, true},
    };
    fs::path root = fs::temp_directory_path() / ("lawn_dev_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Without this, dri/card0 from one case would make the later nvidiactl and dxg cases pass
        // by themselves.
        fs::remove_all(root);
        fs::create_directories(root);
        std::string listed;
        for (const char* f : c.files) {
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f).put('\n');
            listed += std::string(f) + " ";
        }
        EXPECT_EQ(eng::HasGpuDevice(root.string()), c.gpu) << listed;
    }
    fs::remove_all(root);
    EXPECT_FALSE(eng::HasGpuDevice(root.string())) << "a missing folder";
}

}  // namespace
