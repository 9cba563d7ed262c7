// libtheoradec opened the first time a clip is decoded, not when the program starts: Debian's build of
// it brings cairo and with it X's libraries, which a headless run that never shows the intro video
// should not pay for at every start. These definitions stand in for the library's own (the program
// does not link it) and pass each call on; the browser's build links the library itself instead.
// The library is the process's own, like the dynamic linker's table it replaces: opened once, kept.
#include <theora/theoradec.h>

#include <cstring>
#include <dlfcn.h>

namespace {

struct TheoraLibrary {
    void (*infoInit)(th_info*) = nullptr;
    void (*infoClear)(th_info*) = nullptr;
    void (*commentInit)(th_comment*) = nullptr;
    void (*commentClear)(th_comment*) = nullptr;
    int (*headerIn)(th_info*, th_comment*, th_setup_info**, ogg_packet*) = nullptr;
    th_dec_ctx* (*decodeAlloc)(const th_info*, const th_setup_info*) = nullptr;
    void (*setupFree)(th_setup_info*) = nullptr;
    int (*packetIn)(th_dec_ctx*, const ogg_packet*, ogg_int64_t*) = nullptr;
    int (*ycbcrOut)(th_dec_ctx*, th_ycbcr_buffer) = nullptr;
    void (*decodeFree)(th_dec_ctx*) = nullptr;
    ogg_int64_t (*granuleFrame)(void*, ogg_int64_t) = nullptr;
    bool loaded = false;

    TheoraLibrary() {
        void* handle = ::dlopen("libtheoradec.so.1", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return;
        }
        loaded =
            find(handle, infoInit, "th_info_init") && find(handle, infoClear, "th_info_clear") &&
            find(handle, commentInit, "th_comment_init") && find(handle, commentClear, "th_comment_clear") &&
            find(handle, headerIn, "th_decode_headerin") && find(handle, decodeAlloc, "th_decode_alloc") &&
            find(handle, setupFree, "th_setup_free") && find(handle, packetIn, "th_decode_packetin") &&
            find(handle, ycbcrOut, "th_decode_ycbcr_out") && find(handle, decodeFree, "th_decode_free") &&
            find(handle, granuleFrame, "th_granule_frame");
    }

    template <typename Function> static bool find(void* handle, Function& function, const char* name) {
        function = reinterpret_cast<Function>(::dlsym(handle, name));
        return function != nullptr;
    }
};

// Without the library every clip reads as one that cannot be decoded: the game shows no video.
const TheoraLibrary& theora() {
    static const TheoraLibrary library;
    return library;
}

} // namespace

extern "C" {

void th_info_init(th_info* info) {
    if (theora().loaded) {
        theora().infoInit(info);
    } else {
        std::memset(info, 0, sizeof *info);
    }
}

void th_info_clear(th_info* info) {
    if (theora().loaded) {
        theora().infoClear(info);
    }
}

void th_comment_init(th_comment* comment) {
    if (theora().loaded) {
        theora().commentInit(comment);
    } else {
        std::memset(comment, 0, sizeof *comment);
    }
}

void th_comment_clear(th_comment* comment) {
    if (theora().loaded) {
        theora().commentClear(comment);
    }
}

int th_decode_headerin(th_info* info, th_comment* comment, th_setup_info** setup, ogg_packet* packet) {
    return theora().loaded ? theora().headerIn(info, comment, setup, packet) : TH_EFAULT;
}

th_dec_ctx* th_decode_alloc(const th_info* info, const th_setup_info* setup) {
    return theora().loaded ? theora().decodeAlloc(info, setup) : nullptr;
}

void th_setup_free(th_setup_info* setup) {
    if (theora().loaded) {
        theora().setupFree(setup);
    }
}

int th_decode_packetin(th_dec_ctx* decoder, const ogg_packet* packet, ogg_int64_t* granule) {
    return theora().loaded ? theora().packetIn(decoder, packet, granule) : TH_EFAULT;
}

int th_decode_ycbcr_out(th_dec_ctx* decoder, th_ycbcr_buffer frame) {
    return theora().loaded ? theora().ycbcrOut(decoder, frame) : TH_EFAULT;
}

void th_decode_free(th_dec_ctx* decoder) {
    if (theora().loaded) {
        theora().decodeFree(decoder);
    }
}

ogg_int64_t th_granule_frame(void* decoder, ogg_int64_t granule) {
    return theora().loaded ? theora().granuleFrame(decoder, granule) : -1;
}

} // extern "C"
