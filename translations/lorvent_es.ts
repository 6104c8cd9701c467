<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>se detuvo la ejecución</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un servicio rechazó la ejecución</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>se rechazó un código de idioma</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>No se leen los datos del contenedor: faltan las bibliotecas de FFmpeg (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>No se leen los datos del contenedor: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 ya está junto a la película</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>se detuvo la ejecución</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 tenía %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>no se pudo abrir su sesión: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>rechazó la sesión</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un servicio rechazó la ejecución</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>la ejecución terminó</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>ya se obtuvo %1</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>dejó de responder antes en esta ejecución: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>envió %1 (no se instaló)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n milisegundo</numerusform>
            <numerusform>%n milisegundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>No se pudo resolver el nombre del servidor: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>%1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>No se pudo conectar con %1 en un plazo de %2.</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>El servidor no respondió en un plazo de %1.</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>El servidor dejó de enviar su respuesta durante %1.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>El servidor no terminó su respuesta en un plazo de %1.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Falló la conexión con %1: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>El servicio rechazó la clave de API, el nombre de usuario o la contraseña</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>El servicio rechazó la clave de API</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Incluso tras esperar, el servicio siguió rechazando las solicitudes por ser demasiadas seguidas</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>con el estado %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>estado %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, una página web en lugar de la respuesta del servicio</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>El servidor respondió %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>No se puede leer el contenido de la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Gestdown seguía actualizando sus datos después de que Lorvent lo esperara %1 segundos en esta ejecución</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Gestdown rechazó las solicitudes por ser demasiadas</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown ya no tiene el subtítulo</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>solo episodios de series</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>el nombre no indica la temporada</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>el nombre no indica la serie</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>el nombre de la serie tiene menos de %1 caracteres</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>La respuesta supera el límite de %1 bytes</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles envió un anuncio de su suscripción de pago en lugar de subtítulos; Lorvent no lo instaló.
opensubtitles.org ahora solo ofrece subtítulos a los miembros de pago. Lorvent puede usar opensubtitles.com en su lugar, con una clave de API gratuita.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>un anuncio de la suscripción de pago de OpenSubtitles en lugar del subtítulo</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>no está en ninguna de las carpetas donde el programa lo busca (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>No se puede cargar el módulo %1: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>No se pudo leer el archivo de película.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>El nombre de la película no indica ningún título por el que buscar.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>no consultado (no se pudo contactar con él antes en esta ejecución): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>no consultado (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>sin respuesta (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; coincide: %2; difiere: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Napiprojekt rechazó las solicitudes por ser demasiadas</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>solo subtítulos en polaco</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>un resultado que %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>se descartó %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>convertido de %1 a %2 fotogramas por segundo</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>no se pudo determinar su codificación: se guardó tal cual</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>ya en UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>convertido a UTF-8 desde %1</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>también se instaló un subtítulo forzado (solo partes en otro idioma)</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>obtenido por nombre: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>obtenido</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 de traducción automática o IA</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 solo de partes en otro idioma</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>ningún subtítulo</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>ningún subtítulo (descartados: %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>El enlace de descarga caducó dos veces</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>El servidor de archivos no pudo entregar el subtítulo</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>Se alcanzó el límite de descargas</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>El servicio pide esperar %1 segundos antes de la siguiente solicitud, más de lo que espera Lorvent</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>Se alcanzó el límite de descargas de %1.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>Se alcanzó el límite de descargas de %1; se renueva el %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>Se alcanzó el límite de descargas de %1; se renueva en %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 no se volverá a consultar en esta ejecución.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>No se indicó ninguna contraseña para %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>desactivado en Servicios</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Subtítulos de episodios de series, buscados por serie, temporada y episodio, en inglés y otros idiomas; no necesita cuenta ni clave.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Consultar &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Subtítulos en polaco, buscados por el hash de la propia película; no necesita cuenta ni clave.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Consultar &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 acepta la clave de API.
Sin cuenta permite %2 descargas al día desde su dirección IP; para más, introduzca el nombre de usuario y la contraseña de una cuenta gratuita.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 acepta la cuenta %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Subtítulos buscados por el hash de la película y, mediante REST, también por su nombre.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protocolo de OpenSubtitles:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>Clave de &amp;API:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nombre de &amp;usuario:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>ninguno: solo la clave de API</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Cree una clave de API gratuita en la &lt;a&gt;página de consumidores de API de opensubtitles.com&lt;/a&gt;;&lt;br&gt;péguela aquí (Ctrl+V) para usar REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 mediante REST necesita su clave de API.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Introduzca su clave de API de %1 para comprobarla.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Subtítulos buscados por el hash de la película; no necesita cuenta ni clave.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Consultar &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Subtítulos buscados por el nombre de la película, en muchos idiomas; necesita una clave de API gratuita.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>Clave de &amp;API de SubDL:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>ninguna: no se consulta SubDL</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Cree una clave de API gratuita de SubDL&lt;/a&gt; (busca solo por nombre)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 acepta la clave de API.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>¡No se puede iniciar sesión en %1!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>¡No se puede guardar un subtítulo de %1!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>¡Error al obtener respuesta de %1!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 no se volverá a consultar en esta ejecución.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>SubDL rechazó las solicitudes por ser demasiadas</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>la pista de texto %2, en %1, ya está dentro de la película</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>no se encontró nada el %1; se volverá a consultar después del %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>El servicio respondió con el estado «%1».</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>queda %n de %1 descargas</numerusform>
            <numerusform>quedan %n de %1 descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>queda %n descarga</numerusform>
            <numerusform>quedan %n descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>queda %n descarga</numerusform>
            <numerusform>quedan %n descargas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, se renuevan el %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Archivo(s) de película</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Hay una contraseña guardada en el depósito de claves del sistema.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Hay una contraseña guardada solo para esta sesión, hasta que se cierre Lorvent.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>%1 rechazó la contraseña del depósito de claves del sistema; se pedirá en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>No hay ninguna contraseña guardada.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Comprobar %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>&amp;Olvidar contraseña</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>guardada en el depósito de claves del sistema</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>guardada hasta que se cierre Lorvent: no hay ningún depósito de claves en funcionamiento</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>necesita una clave</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>rechazó la clave el %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>listo</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>A partir de ahora se consultarán: no necesitan clave ni cuenta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 no respondió: está inaccesible o ya no existe.</numerusform>
            <numerusform>%1 no respondieron: están inaccesibles o ya no existen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Clave de %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Archivos de subtítulos</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Incluir el &amp;idioma en el nombre de los subtítulos</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt, que leen todos los reproductores, en lugar de Heat.srt: cada película conserva un subtítulo por idioma, y los subtítulos forzados (solo partes en otro idioma) se guardan como Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Guardar los subtítulos en UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Convierte los subtítulos escritos en una página de códigos antigua, como Windows-1250, para que todos los reproductores muestren bien sus caracteres.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>indiferente</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>preferir</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>evitar</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Permitir subtítulos de traducción &amp;automática o IA</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Si no se marca, se descartan los subtítulos que el servicio indica como traducidos por una máquina o una IA.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>&amp;Descartar los subtítulos que no se ajusten a la película</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Un subtítulo encontrado por nombre, y no por el hash de la película, no se instala si termina más de un minuto (o un 2 % de la película) después de la película, o si termina antes del 60 % de esta: se prueba el siguiente resultado.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Convertir los subtítulos a la &amp;velocidad de fotogramas de la película</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Si un subtítulo encontrado por nombre está sincronizado para una velocidad de fotogramas distinta de la de la película, lo convierte el servicio que puede hacerlo (OpenSubtitles mediante REST) y se descarta en los demás.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>&amp;Subtítulos para personas con discapacidad auditiva:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - idioma</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secundario:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Códigos de idioma</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>¡Los códigos de idioma deben tener 3 caracteres!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>¡El idioma principal y el secundario deben ser distintos!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>No se pudo guardar la configuración de idioma.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

¿Abrir el diálogo Servicios?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Añadir películas</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Obtener todos los subtítulos de estos idiomas</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Descargar subtítulos</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Consejo: arrastre y suelte archivos de película y carpetas para añadirlos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Código de idioma</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>¡Los códigos de idioma deben tener 3 caracteres!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>No se puede añadir «%1»: ningún archivo del disco tiene el nombre que devolvió el diálogo de archivos. El diálogo no puede devolver un nombre en una codificación distinta de la del sistema; añada en su lugar la carpeta que contiene el archivo</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Elija una carpeta de películas</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>No se puede añadir «%1»: ninguna carpeta del disco tiene el nombre que devolvió el diálogo de carpetas</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>¿Está seguro de que quiere detener la descarga?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Descargar subtítulos de:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - servicios</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Buscar también por &amp;nombre si el hash no encuentra nada</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Omitir las películas que ya tienen subtítulos</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>Esperar antes de volver a &amp;consultar por películas sin resultados</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Un servicio que no encontró nada para una película se vuelve a consultar sobre ella 1 día después, luego a los 2, 4, 8, 16 y 32 días, y a partir de entonces cada 32 días, lo que ahorra sus límites diarios.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>No hay ningún depósito de claves disponible: la contraseña se guarda solo hasta que se cierre Lorvent.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>No se pudo guardar la configuración de los servicios.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>idioma desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>servicio desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired admite either, prefer o avoid, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age admite una duración como 36h, 2w o 1w2d, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet y --verbose no se pueden usar a la vez</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Uso: lorvent-cli [OPCIÓN]... RUTA...
  o:   lorvent-cli [OPCIÓN]...   (rutas del entorno de un gestor multimedia)
Descarga subtítulos para archivos de película y para las películas de las
carpetas y sus subcarpetas.

  -l, --language CÓDIGO       un idioma deseado; repítalo por orden de preferencia
                                (ENG, hr, deu, pt-BR, ...; predeterminado:
                                languages.ini)
  -s, --source NOMBRE         consultar solo este servicio; se puede repetir
                                (%1)
  -a, --all                   instalar todos los subtítulos encontrados de un
                                idioma
      --language-in-names     nombrar los archivos Movie.en.srt y descargar
                                todos los idiomas
      --no-language-in-names  nombrar los archivos Movie.srt
      --utf8, --no-utf8       guardar los subtítulos en UTF-8, o tal como llegan
      --hearing-impaired either|prefer|avoid
                              cómo se eligen los subtítulos para personas con
                                discapacidad auditiva
      --allow-machine-translated  permitir subtítulos de traducción automática
                                o IA
      --no-by-name            no buscar nunca por el nombre de la película
      --fit, --no-fit         descartar, o no, los subtítulos encontrados por
                                nombre que terminan bastante después de la
                                película o antes de la mayor parte de ella
      --convert-frame-rate, --no-convert-frame-rate
                              convertir los subtítulos encontrados por nombre a
                                la velocidad de fotogramas de la película si el
                                servicio puede, o si no descartarlos; o bien
                                aceptarlos tal como llegan
      --force                 consultar también por películas que ya tienen
                                subtítulos junto a ellas o dentro de ellas
      --age DURACIÓN          solo películas modificadas hace menos de DURACIÓN
                                (36h, 2w, 1w2d)
      --dry-run               solo buscar: no descargar ni escribir nada
      --json                  escribir los resultados como JSON Lines
  -q, --quiet                 no mostrar nada salvo los errores
  -v, --verbose               mostrar lo que respondió cada servicio, en la
                                salida de error estándar
      --config DIR            leer services.ini y languages.ini de DIR
      --ignore-history        volver a consultar ahora por las películas que no
                                encontraron nada hace poco
      --forget RUTA...        borrar lo que guarda el historial sobre estas
                                películas
      --help                  mostrar esta ayuda y salir
      --version               mostrar la versión y salir

Las opciones no indicadas toman sus valores de la configuración que guarda la
ventana.
Estado de salida: 0 todas las películas tienen subtítulo, 1 alguna película no
tiene ninguno, 2 error de uso, 3 un servicio rechazó la ejecución, 4 no se puede
leer la configuración o no se puede cargar el módulo HTTP, 128+N detenido por
la señal N.

Sin RUTA, las rutas se toman de radarr_moviefile_path, sonarr_episodefile_paths
o sonarr_episodefile_path; radarr_eventtype=Test o sonarr_eventtype=Test
comprueba la configuración de los servicios activados.
Consulte lorvent-cli(1) para más información.
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Pruebe &apos;lorvent-cli --help&apos; para más información.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 necesita la contraseña de la cuenta %2 y no se indicó ninguna: guárdela en el depósito de claves (diálogo Servicios), defina la variable de entorno %3 o ejecute el programa en una terminal para que se le pida</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>no se puede acceder a &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget necesita la RUTA de una película o de una carpeta</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>no hay dónde guardar el historial (falta HOME)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>no se indicó ninguna RUTA y no hay ninguna ruta de un gestor multimedia en el entorno</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>¡Los códigos de idioma deben tener 3 caracteres!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 no se volverá a consultar en esta ejecución: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>no se puede leer %1: no es un archivo ini</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>no se puede leer la carpeta de configuración %1: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>no se puede leer la carpeta de configuración %1: no es una carpeta</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n película: %1 con subtítulo, %2 sin subtítulo, %3 sin buscar, %4 con error, %5 sin consultar</numerusform>
            <numerusform>%n películas: %1 con subtítulo, %2 sin subtítulo, %3 sin buscar, %4 con error, %5 sin consultar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n película: %1 con subtítulo, %2 sin subtítulo, %3 sin buscar, %4 con error, %5 sin consultar</numerusform>
            <numerusform>%n películas: %1 con subtítulo, %2 sin subtítulo, %3 sin buscar, %4 con error, %5 sin consultar</numerusform>
        </translation>
    </message>
</context>
</TS>
