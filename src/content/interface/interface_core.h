#pragma once

namespace hamletry {

/// What every scene needs before its panels work: events, the gamepad's focus, music and the click.
void AddInterfaceCore();

}  // namespace hamletry
