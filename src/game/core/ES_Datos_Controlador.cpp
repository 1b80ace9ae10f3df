/*
 * Maps a skin kind to its unlocked flags and selected index inside one record, datos, and answers
 * queries or applies changes through that mapping. A kind is checked by EsTipo and an index by
 * Dentro before either reaches a table or vector. The Registrar_ methods change the record in
 * memory and then write it whole with GuardarPaquete, so Inicializar has to run first: otherwise a
 * save would replace the stored progress with the fresh record. The active extras live apart from
 * datos and are not saved here.
 */
#include "game/core/ES_Datos_Controlador.h"

#include "game/core/ST_Datos.h"
#include "platform/core/Log.h"

namespace {

// Subscripted by the numeric value of TipoSkin, so the order must follow the enum: Dron is 5 and
// picks the sixth entry. A new kind needs an entry here, one in kSeleccion and a larger
// tiposDeSkin.
std::vector<bool> ES_Datos::*const kBanderas[] = {
    &ES_Datos::skinsGorro_Desbloqueado,  &ES_Datos::skinsArma_Desbloqueado,
    &ES_Datos::skinsPuerta_Desbloqueado, &ES_Datos::skinsMuñeco_Desbloqueado,
    &ES_Datos::skinsPantallaCine_Desbloqueado, &ES_Datos::skinsDron_Desbloqueado,
};

// Same order as kBanderas, so that one kind picks the flags and the selection that belong
// together.
int32_t ES_Datos::*const kSeleccion[] = {
    &ES_Datos::skinsGorro_Seleccionado,  &ES_Datos::skinsArma_Seleccionado,
    &ES_Datos::skinsPuerta_Seleccionado, &ES_Datos::skinsMuñeco_Seleccionado,
    &ES_Datos::skinsPantallaCine_Seleccionado, &ES_Datos::skinsDron_Seleccionado,
};

// With four flags, 0 to 3 pass while -1 and 4 fail; an empty vector accepts no index.
bool Dentro(int32_t index, const std::vector<bool>& v) { return index >= 0 && static_cast<size_t>(index) < v.size(); }

}  // namespace

// An enum class can hold any int32_t after a cast, so the number is checked before it subscripts
// the member tables.
bool ES_Datos_Controlador::EsTipo(TipoSkin skin) {
  int32_t k = static_cast<int32_t>(skin);
  return k >= 0 && k < tiposDeSkin;
}

const std::vector<bool>* ES_Datos_Controlador::Banderas(TipoSkin skin) const {
  return EsTipo(skin) ? &(datos.*kBanderas[static_cast<int32_t>(skin)]) : nullptr;
}

// The pointer leads into datos itself, so writing through it changes the record that the next save
// stores.
std::vector<bool>* ES_Datos_Controlador::Banderas(TipoSkin skin) {
  return EsTipo(skin) ? &(datos.*kBanderas[static_cast<int32_t>(skin)]) : nullptr;
}

int32_t* ES_Datos_Controlador::Seleccion(TipoSkin skin) {
  return EsTipo(skin) ? &(datos.*kSeleccion[static_cast<int32_t>(skin)]) : nullptr;
}

void ES_Datos_Controlador::Inicializar() {
  if (inicializado) return;
  // Set before the load, so a failed read is not tried again and later calls return at once.
  // ES_EstadoJuego::DatosControlador relies on this by calling here on every access.
  inicializado = true;
  if (ST_Datos::Existe(nombreEnDisco, ST_Datos::Extension))
    CargarPaquete();
  else
    GuardarPaquete();
}

void ES_Datos_Controlador::GuardarPaquete() { ST_Datos::Guardar(nombreEnDisco, datos); }

void ES_Datos_Controlador::CargarPaquete() {
  // A file that could not be read has been set aside by the store; the record in memory (the
  // fresh one on a first load) goes on and the next save replaces the file.
  if (std::optional<ES_Datos> leido = ST_Datos::Cargar<ES_Datos>(nombreEnDisco)) datos = std::move(*leido);
}

bool ES_Datos_Controlador::Consultar_Skin_Desbloqueada(int32_t index, TipoSkin skin) const {
  const std::vector<bool>* banderas = Banderas(skin);
  // The order matters: the null test guards the dereference, and the range test guards the
  // subscript.
  return banderas && Dentro(index, *banderas) && (*banderas)[index];
}

bool ES_Datos_Controlador::Consultar_Seccion_Desbloqueada(TipoSkin tipoSkin) const {
  const std::vector<bool>* banderas = Banderas(tipoSkin);
  if (!banderas) return true;
  // A kind with no skins at all also counts as unlocked, because the loop finds no false flag.
  for (bool b : *banderas)
    if (!b) return false;
  return true;
}

int32_t ES_Datos_Controlador::Consultar_Skin_Seleccionada(TipoSkin skin) const {
  // An unknown kind gives 0, which a caller cannot tell from a real selection of index 0.
  return EsTipo(skin) ? datos.*kSeleccion[static_cast<int32_t>(skin)] : 0;
}

bool ES_Datos_Controlador::Consultar_Todas_Las_Skins_Desbloqueadas() const {
  // When the hook is set, the answer comes from the game state's controller and this object's own
  // datos is not looked at. The hook goes through DatosControlador, so that record has been
  // initialised by then.
  const ES_Datos_Controlador& controlador = controladorDelEstadoJuego ? controladorDelEstadoJuego() : *this;
  for (int32_t k = 0; k < tiposDeSkin; ++k)
    if (!controlador.Consultar_Seccion_Desbloqueada(static_cast<TipoSkin>(k))) return false;
  return true;
}

void ES_Datos_Controlador::Registrar_Skin(int32_t index, TipoSkin skin, Accion accion) {
  // An unknown kind changes nothing and logs nothing, while a bad index of a known kind is logged.
  // Selecting does not look at the unlocked flag, and unlocking does not change the selection.
  if (std::vector<bool>* banderas = Banderas(skin)) {
    if (!Dentro(index, *banderas)) {
      engine::Log::Error("Registrar_Skin: skin " + std::to_string(index) + " of kind " +
                         std::to_string(static_cast<int32_t>(skin)) + " does not exist");
    } else if (accion == Accion::Seleccionar) {
      *Seleccion(skin) = index;
    } else if (accion == Accion::Desbloquear) {
      (*banderas)[index] = true;
    }
  }
  // Reached on every path, so a refused request still rewrites the file with the unchanged record.
  GuardarPaquete();
}

void ES_Datos_Controlador::Registrar_Seccion_Skin(TipoSkin skin) {
  // Assigning the vector's own size keeps the number of skins and only turns the flags to true;
  // the selection stays as it was.
  if (std::vector<bool>* banderas = Banderas(skin)) banderas->assign(banderas->size(), true);
  GuardarPaquete();
}

void ES_Datos_Controlador::Registrar_Todas_Las_Skins() {
  for (int32_t k = 0; k < tiposDeSkin; ++k) {
    // Dereferenced without a null test because k stays within 0..5, where Banderas has an entry
    // for each value.
    std::vector<bool>& banderas = *Banderas(static_cast<TipoSkin>(k));
    banderas.assign(banderas.size(), true);
  }
  // One save after the loop covers all the kinds.
  GuardarPaquete();
}

// Each type has a single slot, so a new value replaces the old: with 3 active, activating 7 leaves
// only 7.
void ES_Datos_Controlador::Activar_Extra_Unicamente(int32_t identificador, TipoOtro tipo) {
  if (tipo == TipoOtro::Poder)
    extrasActivados.poder_Activado = identificador;
  else if (tipo == TipoOtro::HuevoDeOro)
    extrasActivados.huevoDeOro_Activado = identificador;
}

// The match protects a newer extra: if 7 has already replaced 3, a late call to deactivate 3
// leaves 7 active. Clearing writes 0.
void ES_Datos_Controlador::Desactivar_Extra(int32_t index, TipoOtro tipo) {
  if (tipo == TipoOtro::Poder && extrasActivados.poder_Activado == index)
    extrasActivados.poder_Activado = 0;
  else if (tipo == TipoOtro::HuevoDeOro && extrasActivados.huevoDeOro_Activado == index)
    extrasActivados.huevoDeOro_Activado = 0;
}

void ES_Datos_Controlador::Registrar_Logro_Desbloqueado(int32_t logroIndex) {
  if (Dentro(logroIndex, datos.cartas_Desbloqueado))
    datos.cartas_Desbloqueado[logroIndex] = true;
  else
    engine::Log::Error("Registrar_Logro_Desbloqueado: achievement " + std::to_string(logroIndex) + " does not exist");
  GuardarPaquete();
}

bool ES_Datos_Controlador::Consultar_Logro_Desbloqueado(int32_t logroIndex) const {
  // The range test comes first, so an index with no achievement reads as not earned instead of
  // reaching the subscript.
  return Dentro(logroIndex, datos.cartas_Desbloqueado) && datos.cartas_Desbloqueado[logroIndex];
}
