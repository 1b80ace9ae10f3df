{
 "lines": [
  {
   "key": "sc-car-cargando",
   "line": [
    "Cargando..."
   ]
  },
  {
   "key": "sc-comic-jugar",
   "line": [
    "Jugar"
   ]
  },
  {
   "key": "dificultad-fantasma-n",
   "line": [
    "Fantasma"
   ]
  },
  {
   "key": "dificultad-fantasma-t1",
   "line": [
    "El muñeco no puede verte: eres un fantasma."
   ]
  },
  {
   "key": "dificultad-fantasma-t2",
   "line": [
    "Aun así, te oye y corre hacia cada ruido."
   ]
  },
  {
   "key": "dificultad-fantasma-t3",
   "line": [
    "Empieza a patrullar en cuanto llegas."
   ]
  },
  {
   "key": "dificultad-fantasma-t4",
   "line": [
    "Los dos gatos rondan la casa."
   ]
  },
  {
   "key": "dificultad-fantasma-t5",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-fantasma-t6",
   "line": [
    "Debes resolver los 6 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-facil-n",
   "line": [
    "Fácil"
   ]
  },
  {
   "key": "dificultad-facil-t1",
   "line": [
    "El muñeco es lento y tarda en abrir las puertas."
   ]
  },
  {
   "key": "dificultad-facil-t2",
   "line": [
    "Basta con resolver 2 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-normal-n",
   "line": [
    "Normal"
   ]
  },
  {
   "key": "dificultad-normal-t1",
   "line": [
    "El muñeco patrulla a paso firme."
   ]
  },
  {
   "key": "dificultad-normal-t2",
   "line": [
    "No hay gatos ni suelos que crujan."
   ]
  },
  {
   "key": "dificultad-normal-t3",
   "line": [
    "Debes resolver 3 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-dificil-n",
   "line": [
    "Difícil"
   ]
  },
  {
   "key": "dificultad-dificil-t1",
   "line": [
    "El muñeco es rápido y se rinde tarde."
   ]
  },
  {
   "key": "dificultad-dificil-t2",
   "line": [
    "Un gato vigila la casa y avisa al muñeco."
   ]
  },
  {
   "key": "dificultad-dificil-t3",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-dificil-t4",
   "line": [
    "El muñeco de juguete hace ruido si lo tocas."
   ]
  },
  {
   "key": "dificultad-dificil-t5",
   "line": [
    "Debes resolver 4 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "dificultad-extremo-n",
   "line": [
    "Extremo"
   ]
  },
  {
   "key": "dificultad-extremo-t1",
   "line": [
    "El muñeco corre más que nunca."
   ]
  },
  {
   "key": "dificultad-extremo-t2",
   "line": [
    "Apenas se detiene a buscarte: ¡no te quedes quieto!"
   ]
  },
  {
   "key": "dificultad-extremo-t3",
   "line": [
    "Los dos gatos rondan la casa."
   ]
  },
  {
   "key": "dificultad-extremo-t4",
   "line": [
    "Los suelos crujen bajo tus pies."
   ]
  },
  {
   "key": "dificultad-extremo-t5",
   "line": [
    "El sarcófago y la llave del cobertizo te esperan."
   ]
  },
  {
   "key": "dificultad-extremo-t6",
   "line": [
    "Debes resolver los 6 puzles para abrir la puerta final."
   ]
  },
  {
   "key": "jg-ajustes-titulo",
   "line": [
    "Controles"
   ]
  },
  {
   "key": "jg-ajustes-sensx",
   "line": [
    "Giro horizontal"
   ]
  },
  {
   "key": "jg-ajustes-sensy",
   "line": [
    "Giro vertical"
   ]
  },
  {
   "key": "jg-ajustes-invertir",
   "line": [
    "Invertir vertical"
   ]
  },
  {
   "key": "jg-ajustes-zurdo",
   "line": [
    "Zurdo"
   ]
  },
  {
   "key": "jg-ajustes-fijo",
   "line": [
    "Joystick fijo"
   ]
  },
  {
   "key": "jg-ajustes-si",
   "line": [
    "Sí"
   ]
  },
  {
   "key": "jg-ajustes-no",
   "line": [
    "No"
   ]
  },
  {
   "key": "jg-ajustes-cerrar",
   "line": [
    "Cerrar"
   ]
  }
 ]
}
