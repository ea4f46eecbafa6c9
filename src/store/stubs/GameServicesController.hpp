#pragma once
// Stand-in for the saved-game synchronisation component until it is built: only the save trigger the
// progress store pulls. `instance` is set while such an object exists; without one a change of saved
// user data triggers nothing.

class GameServicesController {
public:
    static GameServicesController* instance;

    GameServicesController();
    virtual ~GameServicesController();
    GameServicesController(const GameServicesController&) = delete;
    GameServicesController& operator=(const GameServicesController&) = delete;

    // Restarts the save routine.
    virtual void SaveGameProgress() {}
};
