// Renders the game's SVG icon to PNG files of the sizes a desktop's icon theme asks
// for, at build time, with the same SDL_image the game draws its pictures with:
//   render_icon emberdeck.svg OUT_DIR 16 32 48 ...   writes OUT_DIR/<N>x<N>/emberdeck.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size <= 0 || size > 4096) {
            std::fprintf(stderr, "render_icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        if (!s) {
            std::fprintf(stderr, "render_icon: cannot read '%s': %s\n", argv[1], SDL_GetError());
            return 1;
        }
        std::string dir = std::string(argv[2]) + "/" + argv[i] + "x" + argv[i];
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::string out = dir + "/emberdeck.png";
        int rc = IMG_SavePNG(s, out.c_str());
        SDL_FreeSurface(s);
        if (rc != 0) {
            std::fprintf(stderr, "render_icon: cannot write '%s': %s\n", out.c_str(),
                         SDL_GetError());
            return 1;
        }
    }
    return 0;
}
