// Autopilot disconnect aural alert: a 10 x 10 black square that watches the autopilot and, each time
// it goes from engaged to off, plays the recording "Sound\QEMT_Talvern_AP_off.wav" once.
//
// Inputs:  AUTOPILOT_MASTER (standalone; 1.0 engaged, 0.0 off, compared exactly).
// Outputs: sound: the recording, read afresh at every disconnection, 1.4 s from its start.
//
// Without a sound device (DirectSoundCreate fails) the alert is silent; the device is asked for
// again at the next disconnection. Without the host's main window the cooperative level is refused
// and ignored, and the alert still plays: our device needs no level for its secondary buffers.
#include "tarvik/dsound.h"
#include "tarvik/module.h"
#include "wave_reader.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 2;  // 10 x 10, black

constexpr const char* SOUND_FILE = "Sound\\QEMT_Talvern_AP_off.wav";
constexpr const char* MAIN_WINDOW_CLASS = "FS98MAIN";

enum AlertState : int32_t {
    ALERT_START = -1,  // until the first update
    ALERT_IDLE = 0,    // waiting for the autopilot to engage
    ALERT_ARMED = 1,   // engaged: the next 0.0 is a disconnection
};

// Standalone variables
TokenVar autopilot_master{AUTOPILOT_MASTER};
TokenVar* const standalone[] = {&autopilot_master};

// Module globals
int32_t alert_state = ALERT_START;
HWND main_window = nullptr;
IDirectSound* sound_device = nullptr;
IDirectSoundBuffer* sound_buffer = nullptr;
ap_sound::SoundLoad sound_load;  // open file, format block, RIFF and data chunks, buffer description, locked region
DWORD play_status = 0;

extern GaugeHeader ap_sound_gauge;

// Element records
StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &ap_sound_gauge, 0, nullptr, nullptr, 0x11}};
Element* root_list[] = {&background};

// Mouse areas
MouseArea mouse_areas[] = {
    area_parent(),
    area_end_parent(),
    area_list_end(),
};

// Sound device and alert

void release_buffer() {
    if (sound_buffer) sound_buffer->Release();
    sound_buffer = nullptr;
}

void release_device() {
    if (sound_device) sound_device->Release();
    sound_device = nullptr;
}

void open_device() {
    main_window = FindWindowA(MAIN_WINDOW_CLASS, nullptr);
    if (DirectSoundCreate(nullptr, &sound_device, nullptr) != DS_OK) sound_device = nullptr;
    if (sound_device) sound_device->SetCooperativeLevel(main_window, DSSCL_NORMAL);
}

void alert_step(double v) {
    if (alert_state == ALERT_START) alert_state = v == 0.0 ? ALERT_IDLE : ALERT_ARMED;
    if (alert_state == ALERT_IDLE && v == 1.0) alert_state = ALERT_ARMED;
    if (alert_state != ALERT_ARMED || v != 0.0) return;

    // The autopilot has disconnected: the sound is read afresh and plays from its start.
    alert_state = ALERT_IDLE;
    release_buffer();
    if (!sound_device) open_device();
    sound_buffer = ap_sound::load_sound(sound_device, SOUND_FILE, sound_load);
    if (!sound_buffer) return;
    play_status = 0;
    sound_buffer->GetStatus(&play_status);
    if ((play_status & DSBSTATUS_PLAYING) == 0) {
        sound_buffer->SetCurrentPosition(0);
        sound_buffer->Play(0, 0, 0);
    }
}

// Lifecycle and exports
const GaugeParts alert_parts{&ap_sound_gauge, &background, mouse_areas, standalone, 1};

namespace {

void gauge_query() { standard_query(alert_parts); }

void gauge_install(void* handle) {
    standard_install(alert_parts, handle);
    // A second install without a kill between would otherwise lose the first one's objects.
    release_buffer();
    release_device();
    open_device();
    sound_buffer = ap_sound::load_sound(sound_device, SOUND_FILE, sound_load);
}

void gauge_initialize() { standard_initialize(alert_parts); }

void gauge_update() {
    standard_update(alert_parts);
    alert_step(autopilot_master.value.d);
}

void gauge_generate(uint32_t value) { standard_generate(alert_parts, value); }
void gauge_draw() { standard_draw(alert_parts); }

void gauge_kill() {
    standard_kill(alert_parts);
    release_buffer();
    release_device();
}

}  // namespace

GaugeHeader ap_sound_gauge = {GAUGE_HEADER_VERSION, "TARVIK_AP_SOUND", root_list, gauge_query, gauge_install,
                              gauge_initialize, gauge_update, gauge_generate, gauge_draw, gauge_kill, 0, 10, 0, {}};
TARVIK_MODULE_EXPORTS(ap_sound_gauge)
// This module's library entry point makes no call: it leaves thread notifications on.
