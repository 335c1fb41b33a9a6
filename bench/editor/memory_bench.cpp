// What editors keep in memory: instances that were opened and closed once, what they share, and one open
// editor by what holds its heap. Headless: the harness plays the window. The arguments are the numbers of
// instances, by default 10 and 40.
//
// Heap is what the C heap has in use over all its arenas (mallinfo2), with the blocks that have pages of
// their own; resident is the whole process's, as the system counts it.

#include "tests/support/quorel_stage.h"

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

using namespace testing_support;

constexpr double megabyte = 1 << 20;

double heapMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd + densePagesInUse()) / megabyte;
}

double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / megabyte;
}

void printHeader(const std::string& title) {
    std::printf("\n%-58s %9s %9s\n", title.c_str(), "heap MB", "resident");
}

void printBoth(const char* what) {
    std::printf("  %-56s %9.1f %9.1f\n", what, heapMB(), residentMB());
}

void printHeap(const char* what, double heap) {
    std::printf("  %-56s %9.2f\n", what, heap);
}

quorel::QuorelGUI& editorOf(Client& client) {
    return dynamic_cast<quorel::QuorelGUI&>(*client.ensureGraphics());
}

/// Opens the editor at its size, draws its first picture, and closes it.
void openAndClose(Client& client) {
    EditorHarness harness(editorOf(client), client);
    harness.frame();
}

/// `start` is the resident size before the first instance of the process.
void instances(int count, double start) {
    printHeader(std::to_string(count) + " instances, each opened and closed once");
    {
        Vec<Owned<Client>> clients;
        for (int index = 0; index < count; ++index)
            clients.pushBack(createClient<quorel::QuorelClient>());
        const double withoutEditors = heapMB();
        printBoth("created, with no editor yet");

        openAndClose(*clients[0]);
        const double afterFirst = heapMB();
        for (int index = 1; index < count; ++index)
            openAndClose(*clients[std::size_t(index)]);
        const double afterAll = heapMB();
        printBoth("each opened and closed once");

        const double closedEditor = (afterAll - afterFirst) / (count - 1);
        printHeap("  a closed editor (the mean after the first)", closedEditor);
        printHeap("  what the editors share", afterFirst - withoutEditors - closedEditor);
    }
    printBoth("all removed");
    std::printf("  %-56s %+19.1f\n", "resident, against before the first instance", residentMB() - start);
}

void shared() {
    printHeader("what editors share, with one open and closed");
    const double before = heapMB();
    const std::shared_ptr<quorel::EditorArt> art = quorel::EditorArt::shared();
    art->finishDecoding();
    const double withArt = heapMB();
    const Owned<Client> first = createClient<quorel::QuorelClient>();
    const Owned<Client> second = createClient<quorel::QuorelClient>();
    const double withoutEditors = heapMB();
    editorOf(*first);
    const double withFirst = heapMB();
    editorOf(*second);
    const double withSecond = heapMB();
    openAndClose(*first);

    printHeap("the widgets' pictures, and the fonts", withArt - before);
    printHeap("the background's maps, and the skybox with its levels",
              (withFirst - withoutEditors) - (withSecond - withFirst));
    const auto [semibold, semiboldBytes] = art->fontSemibold.cachedGlyphs();
    const auto [bold, boldBytes] = art->fontBold.cachedGlyphs();
    const std::string glyphs = "the glyph caches: " + std::to_string(semibold + bold) + " glyphs";
    printHeap(glyphs.c_str(), double(semiboldBytes + boldBytes) / megabyte);
}

/// Takes the steps of closing one by one, each giving back what it holds.
void openEditor(int percent) {
    const Owned<Client> client = createClient<quorel::QuorelClient>();
    const double withoutEditor = heapMB();
    quorel::QuorelGUI& editor = editorOf(*client);
    const double closed = heapMB();
    EditorHarness harness(editor, *client);
    const GUISize size = editor.getNearestValidSize({930 * percent / 100, 600 * percent / 100});
    harness.resize(size.width, size.height);
    harness.frame();
    // The harness keeps a copy of the screen, as a window system does.
    const double open = heapMB() - double(size.width) * size.height * sizeof(RGBA) / megabyte;
    const auto [layers, buffers] = editor.pipeline().heapUse();

    const auto freed = [](auto release) {
        const double before = heapMB();
        release();
        return before - heapMB();
    };
    const double widgets = freed([&] {
        for (const Owned<UIElement>& child : editor.children())
            child->stopDrawing();
    });
    const double background = freed([&] { editor.stopDrawing(); });
    const double scratch = freed([&] { editor.compositor().resizeBuffers(0, 0, 0, 0); });
    const double pictures = freed([&] { editor.closeUI(); });
    const auto* scripts = static_cast<const WrenSupport*>(editor.context().getUserPointer(0));

    printHeader("one open editor at " + std::to_string(percent) + " %, " + std::to_string(size.width) +
                " x " + std::to_string(size.height));
    printHeap("all of it", open - withoutEditor);
    printHeap("  the layers and their mipmaps", double(layers) / megabyte);
    printHeap("  the composited, rendered and window buffers", double(buffers) / megabyte);
    printHeap("    (both, as closing frees them)", pictures);
    printHeap("  per-widget caches", widgets);
    printHeap("  the background resampled to this size", background);
    printHeap("  the render pool's scratch", scratch);
    printHeap("  what stays when it closes: widgets, script VM and more", closed - withoutEditor);
    printHeap("    of which the script's objects", double(scripts->heapSize()) / megabyte);
}

} // namespace

int main(int argc, char** argv) {
    const double start = residentMB();
    std::printf("before the first instance: heap %.1f MB, resident %.1f MB\n", heapMB(), start);
    for (int index = 1; index < std::max(argc, 3); ++index)
        instances(index < argc ? std::atoi(argv[index]) : index == 1 ? 10 : 40, start);
    shared();
    {
        // Keeps the shared pictures, as another instance would.
        const Owned<Client> other = createClient<quorel::QuorelClient>();
        editorOf(*other);
        for (const int percent : {75, 100, 250})
            openEditor(percent);
    }
}
