// saltwind-preview OUT.png LAYOUT [en|cn|hk]
// Draws a layout without the game: a resource path, or any .xml file. Empty texts show their
// node's name and lists show their pattern, so that the arrangement can be judged.

#include "base/files.h"
#include "base/log.h"
#include "config/localization.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/layout/layout_library.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/recycling_list.h"
#include "engine/window/window.h"

namespace {

constexpr int kSampleCells = 24;

void FillWithSamples(Node& node) {
    if (auto* list = node.Get<RecyclingList>()) {
        return list->Fill<Node>(kSampleCells, [](Node& cell, int) { FillWithSamples(cell); });
    }
    auto* text = node.Get<Text>();
    if (text && text->GetText().empty() && node.Name() != "fieldText") {
        text->SetText(node.Name() == "Text" ? "12" : node.Name());
    }
    for (Node* child : node.Children()) FillWithSamples(*child);
}

/// The game's own classes are not linked in, so what only they would understand is no fault.
void PrintFaults() {
    for (const std::string& error : Log::TakeErrors()) {
        if (error.find("unknown ") == error.npos && error.find("HANDLER") == error.npos) {
            fmt::print(stderr, "{}\n", error);
        }
    }
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "usage: saltwind-preview OUT.png LAYOUT [en|cn|hk]\n");
        return 2;
    }
    Log::SetConsoleLevel(Log::Level::Off);
    Window::OpenUnseen();
    Localization::SwitchLanguage(count > 3 ? arguments[3] : "en");
    Layout::SetTranslator([](const std::string& key) { return Localization::Get(key); });

    std::string path = arguments[2];
    if (const auto xml = ReadFile(path); xml && path.ends_with(".xml")) {
        path = std::filesystem::path(path).stem().string();
        LayoutLibrary::Instance().AddSource(path, *xml);
    }
    Node* sea = Scene::Canvas()->AddChild("sea");
    sea->Stretch();
    sea->Add<Image>()->SetSprite("Kit/sea");
    if (Node* root = Layout::Instantiate(path, Scene::Canvas())) {
        FillWithSamples(*root);
    } else {
        Log::Error("there is no layout {}", path);
    }
    Scene::Run(0.5f);

    RenderTexture picture(Scene::ScreenSize());
    Renderer::DrawScreen(&picture);
    PrintFaults();
    return picture.SavePng(arguments[1]) ? 0 : 1;
}
