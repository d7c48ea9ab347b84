<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Disminuir</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Colores &amp;personalizados</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>T&amp;omar color de la pantalla</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Carpeta nueva</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que desea eliminar «%1»?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar &amp;ubicación del enlace</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Acerca de Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Establecer plano de corte</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Opciones de SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opciones de agujeros</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opciones de extracción de carcasa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Establecer posición</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Establecer rotación</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Guardar material nuevo</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Guardar perfil nuevo</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Establecer dimensiones</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleccionar un archivo para cargar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleccionar el tipo de máquina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleccionar una ruta para guardar el archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opciones de soportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Establecer vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Guardar todo...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Guardar selección...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Borrar archivos recientes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vaciar el historial de deshacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Seleccionar soportes flotantes</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Distribuir todo automáticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Reflejar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Reflejar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Reflejar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Reflejar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Orificio de drenaje</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Extraer carcasa</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Apilamiento múltiple</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo de máquina</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar el contorno del modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar el contorno de corte del modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar voladizos pronunciados</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostrar solo los puntos de soporte</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Establecer umbral de voladizo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Asistente de primer inicio</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartir modelos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>En la plataforma</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Cada uno en la plataforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pulgadas-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pulgadas</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Usar extrusor derecho</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usar extrusor izquierdo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Selección de modelo</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Soportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Borrar soportes</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Separar orificios</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Borrar orificios</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operaciones de capa</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opciones de plataforma elevada</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Borrar pilares</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Añadir/Eliminar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Guardar como nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Más opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Centrar modelo</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Centrar modelo alto</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Lado X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Lado Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Dibujar con el ratón</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Plano X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Plano Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Plano Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantener las piezas en su lugar</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tiempo de impresión estimado</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Mililitro</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Número de capas</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Número de capas de base</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Tiempo de exposición de base</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Precalentando</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Buscando origen</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Progreso de impresión</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controles de impresión</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando el modelo...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Separando orificios...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generando estructuras de soporte...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparando la adición de soportes...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Extrayendo las carcasas de los modelos seleccionados...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Cargando archivo</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Guardando archivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Enviando el archivo de impresión...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Laminando el modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando el modelo...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Guardado correctamente, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Laminado correcto, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>abrir la carpeta</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Seleccionar máquina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleccionar puerto serie</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Dirección IP (puerto)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Quiero</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Imprimir al terminar el laminado</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Introduzca un nombre para el nuevo material</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tiempo base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Capas de adhesión</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tiempo de adhesión</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Capas de transición</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Ajuste de tamaño</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Ajuste X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Ajuste Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensación de contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidad de relleno</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grosor de la carcasa</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Grosor del relleno</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base hueca</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensidad de luz</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Modo de base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Borde biselado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Proyección de los modelos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Espacio entre soporte y modelo</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Grabar el nombre del modelo en la balsa</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>Columnar</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleccionar perfil</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Introduzca un nombre para el nuevo perfil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Umbral de voladizo</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altura de elevación</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Conexión cruzada</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Conexión en Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Tamaño de pilar</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diámetro de la punta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Ángulo de la punta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diámetro del pilar</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Separación de pilares</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diámetro de la base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura de la base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Tamaño del tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diámetro del tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diámetro de base del tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altura de base del tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Activar bola en la punta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diámetro de la bola</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Solo soportes inferiores</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Grosor inferior</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Solo exterior</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valores distintos&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Número de contactos de la base</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Parte superior del soporte</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Parte media del soporte</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Parte inferior del soporte</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Base del soporte</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Longitud de la punta</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diámetro inferior</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altura de la plataforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Grosor de la plataforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forma de la plataforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Vaciado hexagonal</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Macizo</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diámetro superior</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altura superior</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Altura inferior</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronco de cono</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Cuboide</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profundidad del orificio</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diámetro del orificio</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Tamaño del orificio</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Restringir la dirección del orificio</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Dirección del orificio</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Sin restricción</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Conservar las partes restadas</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Añadir capa nueva</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Eliminar la capa actual</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copiar la capa actual</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Añadir/eliminar altura de capa</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Añadir altura de capa</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Eliminar altura de capa</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Distribuir automáticamente los modelos importados</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Combinar el proyecto importado</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Modo de renderizado SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Multiplicador rápido</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenido de los comentarios</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar archivos de registro</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Elegir archivos adjuntos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando comentarios...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Comprobando la conexión de red...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Seleccione primero el tipo de máquina. Puede cambiarlo en [Imprimir]-&gt;[Tipo de máquina] en la barra de menús.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>No hay modelos seleccionados. Seleccione un modelo para editarlo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Cara sobre la plataforma</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Rotar por separado</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espacio entre modelos</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Colocar los modelos más altos en el centro</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escalado uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>¡Se ha producido un error al generar los soportes!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Se ha modificado el parámetro «Altura de elevación». Es necesario eliminar los soportes existentes antes de generar soportes automáticos. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Se ha producido un error al acceder al servidor.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Una vez vaciado, no podrá deshacer ni rehacer los pasos anteriores. ¿Seguro que desea vaciar el historial de deshacer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>¿Desea cancelar la impresión?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Se está guardando el archivo. ¿Desea cancelarlo?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>El laminado está en curso. ¿Desea cancelarlo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>La impresión está en curso. ¿Desea cancelarla?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>¿Desea desconectar la máquina?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Si la extracción de la carcasa del modelo con orificios se realiza correctamente, se eliminarán los orificios. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Si el modelo con información de orificios se guarda como %1, la pieza se guardará sin esa información. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Si el modelo con soportes se guarda como %1, Lumivexaline no podrá distinguir entre el modelo original y los soportes al volver a cargarlo, lo que puede reducir la calidad de impresión. ¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el material «%1»?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>¿Seguro que desea quitar el perfil «%1»?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>¡Error de red!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>¡Se ha producido un error al cortar el modelo!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>El nombre de %1 alcanza el límite de 36 bytes. Acórtelo y vuelva a cargar el archivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>El nombre del archivo supera los 36 bytes y no se puede enviar a la impresora 3D por USB o Wi-Fi. ¿Acortar el nombre a %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>El archivo de impresión está fuera del área de impresión; la impresora no puede imprimirlo. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Este archivo SVG es demasiado complejo y se ha simplificado automáticamente para evitar tirones en la visualización y un consumo excesivo de memoria. Si es necesario, puede cambiar la precisión de visualización en las opciones de SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>El nombre de material introducido no es válido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>El nombre de perfil introducido no es válido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>No se pueden abrir varios archivos a la vez, salvo que sean STL, OBJ, 3MF o SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La máquina está ocupada, espere...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>¡Se ha producido un error al separar los orificios!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Ya existe un material con este nombre.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>El modelo tiene errores. Puede</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Tras el ajuste de tamaño, el modelo supera el tamaño máximo de impresión. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo no está sobre la plataforma. ¿Desea colocarlo sobre ella?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Hay modelos fuera de la plataforma. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>El modelo es demasiado alto tras añadir la balsa. ¿Seguro que desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No hay ningún plano de corte. Dibuje primero un plano con el ratón y luego use la función Cortar.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>No hay ninguna máquina disponible.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Falta el archivo o no se encuentra ninguna aplicación para abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>¡Memoria insuficiente! Puede intentar liberar memoria con [Editar]--[Vaciar el historial de deshacer].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>¿Eliminar los soportes añadidos antes de generar soportes automáticos?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>¿Guardar los cambios de este archivo antes de cerrar?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>¿Guardar ahora los soportes en este archivo?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>El modelo se ha reparado.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Se ha producido un error al preparar la adición de soportes.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Se ha producido un error al extraer las carcasas de los modelos seleccionados.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>No se pudo eliminar el archivo %1. Inténtelo de nuevo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>¡Se ha producido un error al reparar el modelo!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La escena está vacía. Cargue un modelo y vuelva a hacer clic en Imprimir.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>¡Se ha producido un error al enviar el archivo de impresión!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>¡Se ha producido un error durante el laminado!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Está usando la última versión de Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Hay una nueva versión de Lumivexaline disponible. ¿Desea descargarla?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generación de estructuras de soporte finalizada.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tarea anterior está en curso, espere...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La tarjeta TF de la impresora está llena.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La tarjeta gráfica solo admite versiones antiguas de OpenGL. Le recomendamos actualizar el controlador para que admita OpenGL 2.1 o superior.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La función «Cara sobre la plataforma» no está disponible para un modelo con soportes.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>¡Extracción de la carcasa correcta!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>¡Perfil importado correctamente!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>¡Error al importar el perfil!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>El título de los comentarios no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>El contenido de los comentarios no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>El título de los comentarios es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>El contenido de los comentarios es demasiado largo: no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>No se pueden adjuntar más de %1 archivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>El tamaño de un archivo adjunto no puede superar %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Se han producido errores al enviar los comentarios.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Gracias por su valiosa sugerencia; la tendremos en cuenta para mejorar.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>¿Seguro que desea interrumpir el envío de los comentarios?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puede cambiar el tipo de máquina en [Imprimir]-&gt;[Tipo de máquina] en la barra de menús.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Haga doble clic en una cara para apoyarla en la plataforma.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Seleccione esta opción para que cada modelo gire sobre su propio centro.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>El archivo %1 es de un tipo que no se puede abrir aquí.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Esta máquina no admite archivos %1: el archivo de impresión se escribe como %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>El archivo %1 contiene %2 de los %3 triángulos que indica su cabecera; solo se han abierto estos.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 objetos, más de los que se pueden abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 triángulos, más de los que se pueden abrir.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>El archivo %1 está dañado o no es un archivo de modelo de su tipo.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>El modelo no está completamente reparado. Quedan: %1 aristas abiertas, %2 caras sueltas, %3 aristas compartidas por más de dos caras o por caras con orientación opuesta.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>No hay ningún servidor de actualizaciones configurado, por lo que no se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>No hay ninguna cuenta de correo de comentarios configurada, por lo que no se pueden enviar comentarios.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 entradas, más de las que se pueden abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>El archivo %1 no contiene ninguna superficie: ninguna de sus caras cubre un área, así que no hay nada que mostrar ni imprimir.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>El archivo %1 contiene una parte de más de %2 bytes, más de lo que se puede abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>El archivo %1 contiene un texto o una etiqueta de más de %2 caracteres, más de lo que se puede abrir.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>El archivo %1 está fuera del rango que se puede comprobar: una esquina está a más de %2 mm del origen, así que no se sabe si su modelo está cerrado.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>El archivo %1 coloca piezas dentro de piezas a más de %2 niveles de profundidad, más de lo que se puede abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>El archivo %1 contiene más de %2 caracteres además de sus modelos, más de lo que se puede abrir.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>El archivo %1 contiene más de %2 vértices, más de los que pueden usar sus triángulos; no se abre.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>El archivo %1 coloca un modelo fuera del rango de coordenadas que se puede mostrar; no se abre.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>El archivo %1 contiene una declaración de tipo de documento, que su formato no permite; no se abre.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>El archivo %1 está escrito en una codificación distinta de UTF-8 o UTF-16; no se abre.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>No se pudo leer el archivo %1: la carpeta temporal %2 no puede guardar la copia a través de la cual se lee (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>El archivo %1 es demasiado grande para leerse: sus modelos ocupan más de %2 bytes al leerse; no se abre.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo temporal %1: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Gris estándar</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Blanco estándar</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Gris resistente</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Negro estándar</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Transparente estándar</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Beige estándar</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Azul estándar</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Gris alto detalle</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Blanco alto detalle</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Gris lavable con agua</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Blanco lavable con agua</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Negro lavable con agua</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Negro flexible</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinable</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinable</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Transparente elástico</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modelo dental</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Gris modelo dental</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Rosa encía dental</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Azul cubeta dental</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Transparente guía dental</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Naranja colado dental</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>Gris tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>Blanco tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>Negro tipo ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Ámbar alta temperatura</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rojo colado joyería</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Morado colado joyería</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Blanco ingeniería resistente</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Gris ingeniería duradero</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Verde de origen vegetal</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Beige de origen vegetal</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tono piel</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Gris universal</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Blanco universal</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Negro universal</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Transparente universal</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Azul universal</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Rojo universal</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Amarillo universal</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Verde universal</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Gris rápido</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Blanco rápido</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Negro resistente</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Gris precisión</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Beige precisión</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Transparente precisión</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Material personalizado]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modelo dental</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Gris modelo dental</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinable</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinable</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Gris alto detalle</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Gris resistente</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rojo colado joyería</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Morado colado joyería</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Tras el corte, los nuevos modelos permanecen en su posición original
y ya no se desplazan automáticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Mantenga pulsada la tecla Ctrl y arrastre con el botón izquierdo para añadir una conexión cruzada o un soporte inclinado.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Mantenga pulsados Ctrl y el botón izquierdo para eliminar los soportes de la zona seleccionada.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Haga clic con el botón izquierdo para seleccionar los soportes que desea editar (Ctrl para selección múltiple),
haga clic con el botón derecho para editar los soportes seleccionados.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Aplicar Soportes automáticos o Borrar soportes solo al modelo seleccionado.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina las zonas de la superficie del modelo donde se generan soportes;
cuanto mayor es el valor, más superficies con poco ángulo respecto a la
vertical quedan sin soportes.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diámetro de la parte de contacto entre soporte y modelo. Cuanto mayor
es el diámetro, más resistente es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Ángulo entre la pendiente de la punta y la vertical; un ángulo más
pequeño produce una punta más larga.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diámetro del pilar de soporte; cuanto mayor es, más resistente
es el soporte y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diámetro de la base del pilar; cuanto mayor es, mejor se adhieren los soportes
a la plataforma, pero más difíciles son de retirar.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura de la parte reforzada en la base del soporte; cuanto más alta es la
base, más resistente es la parte inferior y más difícil de retirar.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Separación entre pilares; cuanto menor es el valor, más juntos están los pilares.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Eleva el modelo a la altura de elevación indicada y luego genera los soportes automáticos.
0 significa que no se cambia la posición del modelo.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Une los soportes contiguos con un travesaño oblicuo para lograr mayor resistencia y estabilidad.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Une parte de los puntos de soporte con dos soportes cercanos, de modo que no quedan
soportes aislados; así se reducen los soportes interiores y se ahorra resina.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Añade una bola en el extremo del soporte que toca el
modelo, para una unión más sólida entre soporte y modelo.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Una bola de mayor diámetro une con más firmeza el soporte y el
modelo, pero cuesta más retirarla después de imprimir.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Genera soportes automáticos solo en la parte inferior del modelo.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina qué partes del modelo pertenecen a la base, es decir, en qué
rango de grosor se generan los soportes automáticos.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Genera solo soportes que apoyan en la plataforma.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Longitud de la pendiente de la punta.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Número de puntos de contacto en la base de los soportes interiores.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Define la altura de capa variable y su proporción a alturas Z concretas; todo se puede modificar
haciendo clic derecho en la columna de alturas de capa del modelo para añadir o eliminar alturas variables.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Define la proporción de la altura de capa variable respecto a la altura de capa base,
que se ajusta en el cuadro de diálogo del modo Experto.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Añade una altura de capa variable y su proporción a la altura de modelo indicada.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Elimina la altura de capa variable y su proporción a la altura de modelo indicada.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
