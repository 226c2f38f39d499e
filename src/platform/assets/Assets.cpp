/*
 * Reads the indexes, texts and fonts of the assets folder when an Assets object is built, then
 * answers lookups by name from its maps. The indexes go through ConfigReader, so a bad value
 * throws with its file and field and no half-loaded object is left. A Sprite that is handed out
 * points into the _sprites map, so it is valid only while that Assets object lives.
 */
#include "platform/assets/Assets.h"

#include "platform/Engine.h"
#include "platform/assets/ConfigReader.h"

#include <filesystem>
#include <fstream>

namespace Driftwood {
namespace {

template <size_t KCount>
std::array<float, KCount> ReadNumbers(const ConfigReader& reader) {
    // The list may have any length, so it is compared with KCount before the copy, which would
    // otherwise run past the array.
    const auto numbers = reader.As<std::vector<float>>();
    if (numbers.size() != KCount) reader.Fail("expected " + std::to_string(KCount) + " numbers");
    std::array<float, KCount> result{};
    std::ranges::copy(numbers, result.begin());
    return result;
}

GlyphRegion ReadRegion(const ConfigReader& reader, size_t pageCount) {
    // Pages count from 0, so with 2 pages only 0 and 1 pass, and with none every region is
    // refused. The corner is read from "x" and "y" of the same object that holds "width" and
    // "height".
    return {reader["page"].InRange(0, static_cast<int>(pageCount) - 1),
            reader.As<Vec2Int>(),
            {reader.Get<int>("width"), reader.Get<int>("height")}};
}

/// Pages are decoded when they are first drawn. This much is checked at the start, so that a broken one is named then.
void CheckPicture(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    // A complete PNG ends with the chunk name IEND and its four-byte checksum, 8 bytes in all. If
    // the file is missing or shorter than that, the seek fails, nothing is read, and the zeros
    // left here fail the test as well.
    std::string ending(8, '\0');
    file.seekg(-8, std::ios::end).read(ending.data(), 8);
    if (!ending.starts_with("IEND")) throw std::runtime_error(path + ": the picture is missing or cut short");
}

} // namespace

Sprite::Sprite(std::string_view name) : Sprite(Engine::Current().Content().FindSprite(name)) {
    if (!_data) throw std::runtime_error("The atlas has no sprite " + std::string{name});
}

Assets::Assets(std::string folder, const FontOpener& openFont) : _folder(std::move(folder)) {
    LoadAtlas();
    LoadClips();
    LoadTexts();
    _faces = {openFont(PathOf("fonts/title.ttf")), openFont(PathOf("fonts/body.ttf"))};
}

std::string Assets::PathOf(std::string_view file) const {
    return _folder + "/" + std::string{file};
}

std::string Assets::PagePath(int page, Density density) const {
    return PathOf("atlas/" + _pages.at(page).Name + (density == Density::Low ? "-low.png" : "-high.png"));
}

Sprite Assets::FindSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    // A map never moves its elements, so this address stays good however many sprites are added
    // later.
    return found == _sprites.end() ? Sprite{} : Sprite{&found->second};
}

const std::string* Assets::FindText(std::string_view term) const {
    const auto found = _texts.find(term);
    return found == _texts.end() ? nullptr : &found->second;
}

void Assets::LoadAtlas() {
    const ConfigReader atlas = ConfigReader::OpenFile(PathOf("atlas.json"));
    for (const ConfigReader& page : atlas["pages"].Items()) {
        _pages.push_back({page.Get<std::string>("name"), {page.Get<int>("width"), page.Get<int>("height")}});
        // PagePath looks the name up in _pages, so the page has to be added before its two
        // pictures are checked.
        for (const Density density : {Density::Low, Density::High})
            CheckPicture(PagePath(static_cast<int>(_pages.size()) - 1, density));
    }
    // This and the sprites below need the full page count to check their page numbers.
    _glyphs = ReadRegion(atlas["glyphs"], _pages.size());
    for (const auto& [name, sprite] : atlas["sprites"].Members()) {
        const auto [page, corner, size] = ReadRegion(sprite, _pages.size());
        const Vec2 pageSize = _pages[page].Size.ToFloat();
        const Vec2 from = corner.ToFloat() / pageSize;
        // Dividing by the page size gives fractions of the page, which suit both densities. On a
        // page 200 high, a sprite at y 50 with height 100 runs from 0.25 to 0.75; the two are
        // swapped below, because Uv starts at the lower left corner.
        const Vec2 to = from + size.ToFloat() / pageSize;
        const auto [width, height] = ReadNumbers<2>(sprite["size"]);
        const auto [left, top, right, bottom] = ReadNumbers<4>(sprite["border"]);
        const auto [pivotX, pivotY] = ReadNumbers<2>(sprite["pivot"]);
        _sprites[name] = {page,
                          {{from.x, to.y}, {to.x, from.y}},
                          {width, height},
                          {left, top, right, bottom},
                          {pivotX, pivotY},
                          sprite.Get<bool>("opaque")};
    }
}

void Assets::LoadClips() {
    const auto existingPath = [this](const ConfigReader& file) {
        std::string path = PathOf("audio/" + file.As<std::string>());
        if (!std::filesystem::exists(path)) file.Fail("expected the name of a sound file that exists");
        return path;
    };
    const ConfigReader index = ConfigReader::OpenFile(PathOf("audio/clips.json"));
    _musicPath = existingPath(index["music"]);
    for (const auto& [name, file] : index["clips"].Members()) _clipPaths[name] = existingPath(file);
}

void Assets::LoadTexts() {
    // The terms of all the files share one map. emplace keeps the first text and reports the
    // clash, so a repeated term throws instead of silently replacing it.
    for (const auto& file : ConfigReader::OpenFile(PathOf("text/files.json")).As<std::vector<std::string>>())
        for (const auto& [term, text] : ConfigReader::OpenFile(PathOf("text/en/" + file)).Members())
            if (!_texts.emplace(term, text.As<std::string>()).second) text.Fail("another file has this term too");
}

} // namespace Driftwood
