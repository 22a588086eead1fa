/*
 * Draws sprites in rows on one PNG, each under its name and with its pivot marked. writePreview
 * goes through the sprites twice: first it gives each a cell, which also yields the height that
 * cairo needs to create the sheet, then drawCell paints each sprite into the cell of the same
 * index.
 */
#include "atlas/Atlas.h"

#include <cairo.h>

#include <algorithm>

namespace saltmarrow::atlas {
namespace {

constexpr double sheetWidth = 1950;
constexpr double largestCell = 950;
// Keeps room for the caption, which is often wider than a small sprite.
constexpr double narrowestCell = 150;
constexpr double gap = 10;
constexpr double captionHeight = 22;

struct Cell {
    double x, y, zoom;
};

// Takes the sprite as non-const because cairo wants a writable pointer to its pixels.
void drawCell(cairo_t* pen, RenderedSprite& sprite, const Cell& cell) {
    auto& [name, pixels, box, slice] = sprite;
    cairo_set_source_rgb(pen, 0.2, 0.1, 0.1);
    cairo_move_to(pen, cell.x, cell.y - 6);
    cairo_show_text(pen, name.c_str());

    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, pixels.width * 4);
    cairo_save(pen);
    cairo_translate(pen, cell.x, cell.y);
    // Goes from pixels to the units of the box: 200 pixels for a box of 100 are halved at zoom 1.
    cairo_scale(pen, cell.zoom * box.width / pixels.width, cell.zoom * box.height / pixels.height);
    cairo_set_source_surface(pen, picture, 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
    cairo_surface_destroy(picture);

    cairo_set_source_rgb(pen, 0, 0.2, 1);
    // The box is measured from the pivot, so with box.x at -30 the mark sits 30 units right of the
    // cell's edge.
    cairo_rectangle(pen, cell.x - box.x * cell.zoom - 1, cell.y - box.y * cell.zoom - 1, 3, 3);
    cairo_fill(pen);
}

} // namespace

void writePreview(std::vector<RenderedSprite> sprites, const std::filesystem::path& file, bool fullSize) {
    std::vector<Cell> cells;
    double x = gap, y = captionHeight, bottom = y;
    for (const RenderedSprite& sprite : sprites) {
        // Shrinks but never enlarges: a side of 1900 gives 0.5.
        const double zoom = fullSize ? 1 : std::min(1.0, largestCell / std::max(sprite.box.width, sprite.box.height));
        const double width = std::max(sprite.box.width * zoom, narrowestCell);
        // The first sprite of a row stays there however wide it is, or an empty row would result.
        if (x > gap && x + width > sheetWidth) x = gap, y = bottom + captionHeight;
        cells.push_back({x, y, zoom});
        x += width + gap;
        bottom = std::max(bottom, y + sprite.box.height * zoom + gap);
    }

    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sheetWidth), static_cast<int>(bottom));
    cairo_t* pen = cairo_create(sheet);
    cairo_set_source_rgb(pen, 0.85, 0.8, 0.7);
    cairo_paint(pen);
    cairo_set_font_size(pen, 13);
    for (std::size_t i = 0; i < sprites.size(); ++i) drawCell(pen, sprites[i], cells[i]);
    // The result is kept so that pen and sheet are released before anything is thrown.
    const bool saved = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(pen);
    cairo_surface_destroy(sheet);
    if (!saved) throw std::runtime_error("cannot write " + file.string());
}

} // namespace saltmarrow::atlas
