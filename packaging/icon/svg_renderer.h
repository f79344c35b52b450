#pragma once

#include <QByteArray>
#include <QImage>
#include <stdexcept>

namespace veltrano::icon {

class SvgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws an SVG document into a square image of `size` pixels, its viewBox scaled to fill the image.
// Reads only what the application icon uses: <svg> with a viewBox, <title>, <rect> (x, y, width, height,
// rx, ry), <circle> (cx, cy, r) and <path> with the absolute commands M, L, C and Z; fill and stroke as
// #RRGGBB or none, stroke-width, stroke-linecap and stroke-linejoin. Anything else throws SvgError, so
// that a PNG never silently leaves out a part of the drawing.
QImage renderSvg(const QByteArray& svg, int size);

} // namespace veltrano::icon
