// What the doll needs of a door it walks into: whether it stands open, whether a key keeps it
// shut, and its own use action. Doors implement it beside their interactive base, so the doll
// never depends on the door's class.
#pragma once

class IN_IPuerta {
 public:
  virtual ~IN_IPuerta() = default;
  /// The door stands open.
  virtual bool Consultar_Abierta() const = 0;
  /// Locked with a key and the bolt not drawn: the doll cannot open it.
  virtual bool Consultar_CerradaConLlave() const = 0;
  /// The door's own use action, as the player's hand would give it (opens a closed door).
  virtual void Abrir_Desde_Enemigo() = 0;
  /// A blocked door cannot be opened by anyone (the damaged door below `Extremo`).
  virtual void Asignar_Bloqueada(bool bloqueada) = 0;
};
