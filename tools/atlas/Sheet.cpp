/*
 * Turns an SVG sheet into sprites, one for each top-level group with an id, or several where the
 * group has levels. renderSheet reads the markup together with the shared files and passes each
 * group to renderGroup, which measures it, paints it and trims it. For every rendering
 * openDocument builds a small SVG that contains all styles and definitions but uses one group
 * alone, so groups may refer to one another. A failure at any step ends the whole sheet with an
 * exception that names it.
 */
#include "atlas/Sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

namespace saltmarrow::atlas {
namespace {

namespace fs = std::filesystem;

constexpr int blurMargin = 36; // librsvg's ink bounds leave out what filters add
// With the gutter on both sides this makes 2042 pixels, which still fits an atlas page of 2048.
constexpr int largestSide = 2040;

// The release function is part of the type, so the pointer carries no deleter of its own and
// cannot be given the wrong one.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// One top-level group, as its attributes describe it.
struct Group {
    std::string id;
    // An empty box means that the drawing is measured and trimmed; a given one is kept exactly.
    std::vector<double> box, slice;
    double scale = 1;
    // Zero means a single sprite whose name has no level at its end.
    int levels = 0;
};

// Styles and definitions are kept as XML text, ready to be pasted into the document that
// openDocument builds.
struct Markup {
    std::string styles, definitions;
    std::vector<Group> groups;
};

// A missing attribute and an empty one both come back as an empty string.
std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    std::string text = value ? reinterpret_cast<char*>(value) : "";
    xmlFree(value);
    return text;
}

std::vector<double> numbers(xmlNode* node, const char* name, std::size_t count) {
    std::istringstream text(attribute(node, name));
    std::vector<double> values;
    for (double value = 0; text >> value;) values.push_back(value);
    // A missing attribute is fine and gives no numbers, but one that is present must have the
    // right count: "0 0 64" for a box is an error.
    if (!text.str().empty() && values.size() != count)
        throw std::runtime_error(fmt::format("line {}: {} needs {} number(s)", node->line, name, count));
    return values;
}

Group readGroup(xmlNode* node) {
    Group group{attribute(node, "id"), numbers(node, "data-box", 4), numbers(node, "data-slice", 4)};
    // Runs once or not at all, so without the attribute the default stays.
    for (double scale : numbers(node, "data-scale", 1)) group.scale = scale;
    for (double levels : numbers(node, "data-levels", 1)) group.levels = static_cast<int>(levels);
    return group;
}

Markup readMarkup(const fs::path& file) {
    // The parser may not fetch anything from the network, and it prints no errors itself, since
    // they are thrown below.
    const Owned<xmlDoc, xmlFreeDoc> document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NOERROR | XML_PARSE_NONET));
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string cause = error ? error->message : "unreadable\n";
        // The parser's messages end in a line break, which is cut off here.
        throw std::runtime_error(fmt::format("{} line {}: {}", file.filename().string(), error ? error->line : 0,
                                             cause.substr(0, cause.find('\n'))));
    }
    Markup markup;
    for (xmlNode* node = xmlFirstElementChild(xmlDocGetRootElement(document.get())); node;
         node = xmlNextElementSibling(node)) {
        const Owned<xmlBuffer, xmlBufferFree> text(xmlBufferCreate());
        xmlNodeDump(text.get(), document.get(), node, 0, 0);
        // Everything but styles counts as a definition, the groups included, because each is later
        // drawn through a reference to its id.
        const std::string element = reinterpret_cast<const char*>(node->name);
        (element == "style" ? markup.styles : markup.definitions) += reinterpret_cast<char*>(text->content);
        // A group without an id gives no sprite, though others can still use what is inside it.
        if (element == "g" && xmlHasProp(node, BAD_CAST "id")) markup.groups.push_back(readGroup(node));
    }
    return markup;
}

/// The sheet with its shared files. The first of two equal ids wins and so does the last of two styles: the sheet's.
Markup readWithShared(const fs::path& file) {
    Markup markup = readMarkup(file);
    const fs::path folder = fs::absolute(file).parent_path();
    for (const fs::path& place : {folder, folder.parent_path()}) {
        // The set sorts the files, since a directory is listed in no certain order and the order
        // decides which style or id wins.
        for (const fs::path& other : std::set<fs::path>(fs::directory_iterator(place), {})) {
            if (other.extension() != ".svg" || !other.filename().string().starts_with('_')) continue;
            const Markup shared = readMarkup(other);
            // The parent folder comes second, so its styles land in front of the nearer folder's
            // and its definitions behind them. The nearer file wins both ways.
            markup.styles = shared.styles + markup.styles;
            markup.definitions += shared.definitions;
        }
    }
    return markup;
}

Owned<RsvgHandle, g_object_unref> openDocument(const Markup& markup, const Group& group, int level,
                                               const std::string& frame) {
    // At level 0 everything marked from1 or from2 is hidden, at level 1 from2 and upto0, at level
    // 2 upto0 and upto1. There are three levels; at() throws for a higher one.
    constexpr std::array hiddenAtLevel{".from1,.from2", ".from2,.upto0", ".upto0,.upto1"};
    // The hiding rule follows the sheet's styles, so that it wins over an equally specific rule
    // there.
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{})"
                    R"(<style>{}{{display:none}}</style><defs>{}</defs><use href="#{}"/></svg>)",
                    frame, markup.styles, hiddenAtLevel.at(level), markup.definitions, group.id);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) throw std::runtime_error(error->message);
    return Owned<RsvgHandle, g_object_unref>(handle);
}

Box measure(const Markup& markup, const Group& group, int level) {
    if (!group.box.empty()) return {group.box[0], group.box[1], group.box[2], group.box[3]};
    // The same size as the document's, so that the ink comes back in the drawing's own units.
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(openDocument(markup, group, level, R"(width="16" height="16")").get(), nullptr,
                                       &viewport, &ink, nullptr, nullptr);
    // Ink from 10.4 with a width of 20.3 becomes a box from -26 with a width of 93. The excess
    // does no harm, because trim cuts it away.
    return {std::floor(ink.x) - blurMargin, std::floor(ink.y) - blurMargin, std::ceil(ink.width) + 2 * blurMargin,
            std::ceil(ink.height) + 2 * blurMargin};
}

Pixels paint(const Markup& markup, const Group& group, int level, const Box& box) {
    // Rounds up to whole pixels: a width of 10.3 at scale 2 becomes 21. The aspect ratio is
    // therefore released below, so that the box fills them exactly.
    Pixels pixels(static_cast<int>(std::ceil(box.width * group.scale)),
                  static_cast<int>(std::ceil(box.height * group.scale)));
    const auto document =
        openDocument(markup, group, level,
                     fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                 pixels.width, pixels.height, box.x, box.y, box.width, box.height));
    // Cairo draws straight into the sprite's own pixels, so these must not be moved or resized
    // while the surface is in use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, pixels.width * 4));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error))
        throw std::runtime_error(fmt::format("'{}': {}", group.id, error->message));
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return pixels;
}

/// Cuts away the empty border, all but one pixel, which keeps turned edges smooth.
void trim(RenderedSprite& sprite) {
    const Pixels& whole = sprite.pixels;
    // Right and bottom lie one past the last pixel kept. They start out crossed with left and top,
    // which is how an empty picture is recognised.
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y) == 0) continue;
            // Ink in column 5 alone gives left 4 and right 7, which is the column and one on each
            // side, unless the picture ends there.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, whole.width));
            bottom = std::max(bottom, std::min(y + 2, whole.height));
        }
    }
    // A picture without ink becomes a single clear pixel, so that no sprite has a size of zero.
    if (left >= right) left = top = 0, right = bottom = 1;
    Pixels cut(right - left, bottom - top);
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) cut.at(x, y) = whole.at(left + x, top + y);
    // Units per pixel. A box of 100 over 200 pixels gives 0.5, so cutting 10 columns on the left
    // moves box.x by 5 and the pivot stays where it was.
    const double unitX = sprite.box.width / whole.width, unitY = sprite.box.height / whole.height;
    sprite.box = {sprite.box.x + left * unitX, sprite.box.y + top * unitY, cut.width * unitX, cut.height * unitY};
    sprite.pixels = std::move(cut);
}

RenderedSprite renderGroup(const Markup& markup, const Group& group, int level, std::string name) {
    RenderedSprite sprite{std::move(name), {}, measure(markup, group, level)};
    sprite.pixels = paint(markup, group, level, sprite.box);
    if (group.box.empty()) trim(sprite);
    std::ranges::copy(group.slice, sprite.slice.begin());
    // Checked after trimming, because the margin added for blur may be all that was too large.
    if (std::max(sprite.pixels.width, sprite.pixels.height) > largestSide)
        throw std::runtime_error(fmt::format("'{}' is over {} pixels on a side", group.id, largestSide));
    return sprite;
}

} // namespace

// The try spans the whole function, so errors in the shared files are also reported under the
// sheet's path.
std::vector<RenderedSprite> renderSheet(const fs::path& file) try {
    const Markup markup = readWithShared(file);
    std::vector<RenderedSprite> sprites;
    std::set<std::string> ids;
    for (const Group& group : markup.groups) {
        // Equal ids would give two sprites of one name, and a reference would find only the first
        // group.
        if (!ids.insert(group.id).second) throw std::runtime_error(fmt::format("two sprites are '{}'", group.id));
        const std::string name = file.stem().string() + "/" + group.id;
        // Without levels the name is "sheet/id"; with two levels there are "sheet/id-0" and
        // "sheet/id-1".
        if (group.levels == 0) sprites.push_back(renderGroup(markup, group, 0, name));
        for (int level = 0; level < group.levels; ++level)
            sprites.push_back(renderGroup(markup, group, level, fmt::format("{}-{}", name, level)));
    }
    return sprites;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

} // namespace saltmarrow::atlas
