/*
 * Places the stretched frame below the menu strip and turns client-area points into 320 x 200
 * frame points; clamp_pointer pulls a point onto the frame's edge, then scales it as scale_pointer
 * does.
 */
#include "host/view_geometry.h"

ViewRect frame_area(ClientArea client) {
    return ViewRect{0, MENU_STRIP_HEIGHT, client.width, client.height - MENU_STRIP_HEIGHT};
}

int32_t scale_pointer(ClientArea client, int32_t cx, int32_t cy, int32_t* fx, int32_t* fy) {
    ViewRect f = frame_area(client);
    if (f.w <= 0 || f.h <= 0) return 0;
    int32_t x = cx - f.x;
    int32_t y = cy - f.y;
    if (x < 0 || y < 0 || x >= f.w || y >= f.h) return 0;
    *fx = static_cast<int32_t>(static_cast<int64_t>(x) * FRAME_WIDTH / f.w);
    *fy = static_cast<int32_t>(static_cast<int64_t>(y) * FRAME_HEIGHT / f.h);
    return 1;
}

int32_t clamp_pointer(ClientArea client, int32_t cx, int32_t cy, int32_t* fx, int32_t* fy) {
    ViewRect f = frame_area(client);
    if (f.w <= 0 || f.h <= 0) return 0;
    // A 640 x 419 client gives a 640 x 400 frame; cx 700 clamps to x 639, which scales to 639 *
    // 320 / 640 = 319.
    int32_t x = cx - f.x < 0 ? 0 : cx - f.x >= f.w ? f.w - 1 : cx - f.x;
    int32_t y = cy - f.y < 0 ? 0 : cy - f.y >= f.h ? f.h - 1 : cy - f.y;
    return scale_pointer(client, x + f.x, y + f.y, fx, fy);
}
