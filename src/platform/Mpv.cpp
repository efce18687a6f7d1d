/*
 * Loads the video library at run time and fills a table with pointers to its functions. The first
 * Get does the work, and later calls hand out the same table, or null when the library could not
 * be used.
 */
#include "platform/Mpv.h"

#include "platform/Log.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The cast takes its type from the slot, which the header declares from libmpv's own prototype, so
// name and slot must belong together.
template <typename Function>
bool FindMpvFunction(void* library, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

std::optional<MpvLibrary> OpenMpv()
{
    // RTLD_NOW makes a missing symbol fail here and not in the middle of a video; RTLD_LOCAL keeps
    // the library's symbols out of lookups by libraries loaded later.
    void* library = dlopen(ZOR_MPV_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Warning(QString("Videos cannot play: %1").arg(QString::fromUtf8(dlerror())));
        return std::nullopt;
    }
    MpvLibrary api{};
    const bool complete = FindMpvFunction(library, "mpv_create", api.Create)
        && FindMpvFunction(library, "mpv_initialize", api.Initialize)
        && FindMpvFunction(library, "mpv_terminate_destroy", api.TerminateDestroy)
        && FindMpvFunction(library, "mpv_set_option_string", api.SetOptionString)
        && FindMpvFunction(library, "mpv_command_async", api.CommandAsync)
        && FindMpvFunction(library, "mpv_get_property_async", api.GetPropertyAsync)
        && FindMpvFunction(library, "mpv_observe_property", api.ObserveProperty)
        && FindMpvFunction(library, "mpv_set_wakeup_callback", api.SetWakeupCallback)
        && FindMpvFunction(library, "mpv_wait_event", api.WaitEvent)
        && FindMpvFunction(library, "mpv_render_context_create", api.RenderContextCreate)
        && FindMpvFunction(library, "mpv_render_context_free", api.RenderContextFree)
        && FindMpvFunction(library, "mpv_render_context_render", api.RenderContextRender)
        && FindMpvFunction(library, "mpv_render_context_set_update_callback", api.RenderContextSetUpdateCallback)
        && FindMpvFunction(library, "mpv_render_context_update", api.RenderContextUpdate);
    if (!complete) {
        Log::Warning(QString("Videos cannot play: %1 lacks a function").arg(ZOR_MPV_LIBRARY));
        return std::nullopt;
    }
    // Kept open for the life of the process: its threads may outlive any one player.
    return api;
}

} // namespace

const MpvLibrary* MpvLibrary::Get()
{
    // A failure is remembered too: the warning appears once and the library is not tried again.
    static const std::optional<MpvLibrary> library = OpenMpv();
    return library ? &*library : nullptr;
}
