// Brings the platform layer up and down: the Qt application, the renderer, the clock, the window and the sound.
#pragma once

#include <memory>

class QGuiApplication;
class Stage;

class Runtime
{
public:
    enum class Mode { RealTime, Stepped };

    Runtime(int& argc, char** argv, Mode mode);
    ~Runtime();

private:
    std::unique_ptr<QGuiApplication> _application;
    std::unique_ptr<Stage> _stage;
};
