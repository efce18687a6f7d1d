// libmpv, opened when the first video needs it. Linked to the program, the library and the two hundred it brings
// along were loaded and relocated before the first frame of every start, whether a video played or not.
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

struct MpvLibrary
{
    decltype(&mpv_create) Create;
    decltype(&mpv_initialize) Initialize;
    decltype(&mpv_terminate_destroy) TerminateDestroy;
    decltype(&mpv_set_option_string) SetOptionString;
    decltype(&mpv_command_async) CommandAsync;
    decltype(&mpv_get_property_async) GetPropertyAsync;
    decltype(&mpv_observe_property) ObserveProperty;
    decltype(&mpv_set_wakeup_callback) SetWakeupCallback;
    decltype(&mpv_wait_event) WaitEvent;
    decltype(&mpv_render_context_create) RenderContextCreate;
    decltype(&mpv_render_context_free) RenderContextFree;
    decltype(&mpv_render_context_render) RenderContextRender;
    decltype(&mpv_render_context_set_update_callback) RenderContextSetUpdateCallback;
    decltype(&mpv_render_context_update) RenderContextUpdate;

    // Opened once, on the first call. Null when the library or one of its functions is missing: then no video plays,
    // as if each file were broken.
    static const MpvLibrary* Get();
};

// The library, once Get has found it.
inline const MpvLibrary& Mpv()
{
    return *MpvLibrary::Get();
}
