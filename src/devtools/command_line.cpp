/*
 * Turns the program's arguments into a scene and a workspace, and writes its help text. Parse
 * reads all words first and loads the models afterwards, so a mistyped argument is reported before
 * any file is opened.
 */
#include "devtools/command_line.h"

#include "engine/files/files.h"

namespace hamletry {

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line{.workspace{.outputFolder = Files::DataFolder() / "exports"}};
    std::vector<std::filesystem::path> models;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& word = *argument;
        // Moves the loop's own iterator on to the path, so that the loop does not read it as a
        // word. `word` still refers to the option, which the message names.
        const auto value = [&] {
            if (++argument == arguments.end() || argument->empty())
                throw std::invalid_argument(word + " needs a path.");
            return *argument;
        };
        // Drops whatever was read so far; the empty scene asks for the list.
        if (word == "--help") return {};
        if (word == "--model")
            models.emplace_back(value());
        else if (word == "--output")
            line.workspace.outputFolder = value();
        else if (line.scene.empty() && !word.starts_with('-'))
            line.scene = word;
        else
            throw std::invalid_argument(fmt::format("\"{}\" is not understood. Run without arguments for help.", word));
    }
    // Only this scene has a model to fall back on, and any `--model` replaces it.
    if (models.empty() && line.scene == "meshes") models.push_back(Files::ShippedFolder() / "models/hut.obj");
    for (const auto& file : models) line.workspace.models.push_back({file.stem(), ModelFile::Load(file)});
    return line;
}

std::string CommandLine::Usage() {
    std::string text = "Usage: hamletry-devtools SCENE [--model FILE]... [--output FOLDER]\n\nScenes:\n";
    for (const ToolScene& scene : ToolScenes()) text += fmt::format("  {:<9}{}\n", scene.name, scene.summary);
    return text;
}

}  // namespace hamletry
