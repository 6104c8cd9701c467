<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;esecuzione è stata interrotta</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un servizio ha rifiutato l&apos;esecuzione</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>un codice lingua è stato rifiutato</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Le informazioni del contenitore non vengono lette: mancano le librerie di FFmpeg (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Le informazioni del contenitore non vengono lette: %1.</translation>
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
        <translation>%1 si trova già accanto al film</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;esecuzione è stata interrotta</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 aveva %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>impossibile aprire la sessione: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>ha rifiutato la sessione</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>un servizio ha rifiutato l&apos;esecuzione</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>l&apos;esecuzione è terminata</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>%1 è stato fornito</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>ha già smesso di fornire sottotitoli in questa esecuzione: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>ha fornito %1 (non installato)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n millisecondo</numerusform>
            <numerusform>%n millisecondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Impossibile risolvere l&apos;host: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>La connessione è stata rifiutata da %1.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Impossibile connettersi a %1 entro %2.</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>Il server non ha risposto entro %1.</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>Il server ha sospeso l&apos;invio della risposta per %1.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>Il server non ha completato la risposta entro %1.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>La connessione a %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>Il servizio ha rifiutato la chiave API, il nome utente o la password</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>Il servizio ha rifiutato la chiave API</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Anche dopo un&apos;attesa, il servizio ha continuato a rifiutare le troppe richieste consecutive</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>con lo stato %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>stato %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, una pagina web al posto della risposta del servizio</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Il server ha risposto %1.</translation>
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
        <translation>Impossibile leggere il contenuto della cartella &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Gestdown stava ancora aggiornando i suoi dati dopo che Lorvent lo ha atteso per %1 secondi in questa esecuzione</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Gestdown ha rifiutato le richieste perché troppo numerose</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown non ha più il sottotitolo</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>solo episodi di serie TV</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>il nome non indica la stagione</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>il nome non indica la serie</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>il nome della serie ha meno di %1 caratteri</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>La risposta supera il limite di %1 byte</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles ha fornito una pubblicità del suo abbonamento a pagamento invece dei sottotitoli; Lorvent non l&apos;ha installata.
opensubtitles.org ora fornisce i sottotitoli solo agli abbonati paganti. Lorvent può usare invece opensubtitles.com, con una chiave API gratuita.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>una pubblicità dell&apos;abbonamento a pagamento di OpenSubtitles invece del sottotitolo</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>non si trova in nessuna delle cartelle in cui il programma lo cerca (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Impossibile caricare il modulo %1: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Impossibile leggere il file del film.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>Il nome del film non indica alcun titolo da cercare.</translation>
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
        <translation>errore: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>non interrogato (non è stato raggiungibile in precedenza durante l&apos;esecuzione): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>non interrogato (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>nessuna risposta (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>nulla</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; concordanti: %2; discordanti: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Napiprojekt ha rifiutato le richieste perché troppo numerose</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>solo sottotitoli in polacco</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>un risultato che %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>scartati: %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>convertito da %1 a %2 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>codifica non riconosciuta: salvato così com&apos;era</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>già in UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>convertito in UTF-8 da %1</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>installato anche un sottotitolo forzato (solo parti in lingua straniera)</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>trovato per nome: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>fornito</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 tradotto automaticamente o con l&apos;IA</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 solo per le parti in lingua straniera</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>nessun sottotitolo</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>nessun sottotitolo (scartati: %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>Il link per il download è scaduto due volte</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>Il server dei file non è riuscito a fornire il sottotitolo</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>Il limite di download è stato raggiunto</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>Il servizio chiede di attendere %1 secondi prima della richiesta successiva, più a lungo di quanto Lorvent attenda</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>Il limite di download di %1 è stato raggiunto.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>Il limite di download di %1 è stato raggiunto; si rinnova il %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>Il limite di download di %1 è stato raggiunto; si rinnova tra %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 non verrà più interrogato in questa esecuzione.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Nessuna password fornita per %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>disattivato in Servizi</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Sottotitoli di episodi di serie TV, cercati in base a serie, stagione ed episodio, in inglese e altre lingue; non richiede account né chiave.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Interroga &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Sottotitoli in polacco, cercati in base all&apos;hash del film stesso; non richiede account né chiave.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Interroga &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 accetta la chiave API.
Senza account consente %2 download al giorno dal tuo indirizzo IP; per averne di più, inserisci il nome utente e la password di un account gratuito.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 accetta l&apos;account %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Sottotitoli cercati in base all&apos;hash del film e, tramite REST, anche in base al nome.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protocollo OpenSubtitles:</translation>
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
        <translation>&amp;Chiave API:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>nessuno: solo la chiave API</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Crea una chiave API gratuita nella &lt;a&gt;pagina API Consumers di opensubtitles.com&lt;/a&gt;;&lt;br&gt;incollala qui (Ctrl+V) per usare REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 tramite REST richiede la tua chiave API.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Inserisci la tua chiave API di %1 per verificarla.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Sottotitoli cercati in base all&apos;hash del film; non richiede account né chiave.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Interroga &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Sottotitoli cercati in base al nome del film, in molte lingue; richiede una chiave API gratuita.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>&amp;Chiave API di SubDL:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>nessuna: SubDL non viene interrogato</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Crea una chiave API gratuita di SubDL&lt;/a&gt; (cerca solo per nome)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 accetta la chiave API.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Impossibile accedere a %1!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Impossibile salvare un sottotitolo da %1!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Errore nel ricevere la risposta da %1!</translation>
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
%2 non verrà più interrogato in questa esecuzione.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>SubDL ha rifiutato le richieste perché troppo numerose</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>la traccia di testo %2 (%1) è già contenuta nel film</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>nulla trovato il %1; verrà interrogato di nuovo dopo il %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>Il servizio ha risposto con lo stato &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>%n download rimasto su %1</numerusform>
            <numerusform>%n download rimasti su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>%n download rimasto</numerusform>
            <numerusform>%n download rimasti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>%n download rimasto</numerusform>
            <numerusform>%n download rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, rinnovo il %2</translation>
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
        <translation>File dei film</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovati</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Una password è salvata nel portachiavi di sistema.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Una password è conservata solo per questa sessione, fino alla chiusura di Lorvent.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>%1 ha rifiutato la password salvata nel portachiavi di sistema; verrà richiesta al prossimo accesso.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Nessuna password salvata.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Verifica %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>&amp;Dimentica password</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>conservata nel portachiavi di sistema</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>conservata fino alla chiusura di Lorvent: nessun portachiavi in esecuzione</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>richiede una chiave</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>chiave rifiutata il %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>D&apos;ora in poi verranno interrogati: non richiedono chiavi né account</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 non ha risposto: irraggiungibile o non più disponibile.</numerusform>
            <numerusform>%1 non hanno risposto: irraggiungibili o non più disponibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Chiave %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>File dei sottotitoli</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Inserisci la &amp;lingua nei nomi dei sottotitoli</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt anziché Heat.srt (che ogni lettore multimediale legge): un film conserva un sottotitolo per lingua e i sottotitoli forzati (solo parti in lingua straniera) vengono salvati come Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Salva i sottotitoli in UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Converte i sottotitoli scritti con una vecchia tabella codici, come Windows-1250, affinché ogni lettore ne mostri correttamente i caratteri.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>indifferente</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>preferisci</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>evita</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Consenti sottotitoli tradotti &amp;automaticamente o con l&apos;IA</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>I sottotitoli che il servizio indica come tradotti automaticamente o con l&apos;IA vengono scartati, a meno che questa opzione non sia selezionata.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Scarta i sottotitoli che non &amp;corrispondono al film</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Un sottotitolo trovato per nome, e non tramite l&apos;hash del film, non viene installato se termina più di un minuto (o il 2% della durata del film) dopo la fine del film, oppure prima del 60% del film: si prova il risultato successivo.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Converti i sottotitoli alla &amp;frequenza dei fotogrammi del film</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Un sottotitolo trovato per nome e sincronizzato per una frequenza dei fotogrammi diversa da quella del film viene convertito dal servizio che lo consente (OpenSubtitles tramite REST) e scartato dagli altri.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>Sottotitoli per non &amp;udenti:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - lingua</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Principale:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secondaria:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Codici lingua</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>I codici lingua devono essere di 3 caratteri!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Selezione della lingua</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>La lingua principale e quella secondaria devono essere diverse!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Impossibile salvare le impostazioni della lingua.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Aprire la finestra Servizi?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Aggiungi film</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Scarica tutti i sottotitoli nelle lingue scelte</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Scarica sottotitoli</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Suggerimento: aggiungi file e cartelle di film con il drag &amp; drop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Codice lingua</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>I codici lingua devono essere di 3 caratteri!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>Impossibile aggiungere &quot;%1&quot;: nessun file sul disco ha il nome restituito dalla finestra di selezione dei file. La finestra non può restituire nomi in una codifica diversa da quella del sistema; aggiungi invece la cartella che contiene il file</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Scegli una cartella di film</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>Impossibile aggiungere &quot;%1&quot;: nessuna cartella sul disco ha il nome restituito dalla finestra di selezione delle cartelle</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Scarica sottotitoli da:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autore: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licenza: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - servizi</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Cerca anche per &amp;nome se l&apos;hash non trova nulla</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Salta i film che hanno già i sottotitoli</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>Attendi prima di &amp;riprovare con i film senza risultati</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Un servizio che non ha trovato nulla per un film viene interrogato di nuovo dopo 1 giorno, poi dopo 2, 4, 8, 16 e 32 giorni e in seguito ogni 32 giorni, per risparmiare i suoi limiti giornalieri.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Nessun portachiavi disponibile: la password viene conservata solo fino alla chiusura di Lorvent.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Impossibile salvare le impostazioni dei servizi.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>lingua sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>servizio sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired accetta either, prefer o avoid, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age accetta una durata come 36h, 2w o 1w2d, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet e --verbose non possono essere usati insieme</translation>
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
        <translation>Uso: lorvent-cli [OPZIONE]... PERCORSO...
  o: lorvent-cli [OPZIONE]...   (percorsi forniti da un gestore multimediale)
Scarica i sottotitoli per i file dei film e per i film nelle cartelle e nelle
loro sottocartelle.

  -l, --language CODICE       una lingua desiderata; ripetila in ordine di
                                preferenza (ENG, hr, deu, pt-BR, ...;
                                predefinito: languages.ini)
  -s, --source NOME           interroga solo questo servizio; ripetibile
                                (%1)
  -a, --all                   installa ogni sottotitolo trovato per una lingua
      --language-in-names     chiama i file Movie.en.srt e scarica ogni lingua
      --no-language-in-names  chiama i file Movie.srt
      --utf8, --no-utf8       salva i sottotitoli in UTF-8 o così come arrivano
      --hearing-impaired either|prefer|avoid
                              come scegliere i sottotitoli per non udenti
      --allow-machine-translated  consenti sottotitoli tradotti
                                automaticamente o con l&apos;IA
      --no-by-name            non cercare mai in base al nome del film
      --fit, --no-fit         scarta, oppure no, i sottotitoli trovati per nome
                                che finiscono molto dopo il film o prima della
                                maggior parte di esso
      --convert-frame-rate, --no-convert-frame-rate
                              converti i sottotitoli trovati per nome alla
                                frequenza dei fotogrammi del film dove il
                                servizio lo consente, altrimenti scartali;
                                oppure prendili così come arrivano
      --force                 interroga anche per i film che hanno già
                                sottotitoli accanto o al loro interno
      --age DURATA            solo film modificati entro DURATA (36h, 2w, 1w2d)
      --dry-run               solo ricerca: non scaricare né scrivere nulla
      --json                  scrivi i risultati come JSON Lines
  -q, --quiet                 non stampare nulla tranne gli errori
  -v, --verbose               stampa sullo standard error le risposte di ogni
                                servizio
      --config CARTELLA       leggi services.ini e languages.ini da CARTELLA
      --ignore-history        interroga subito di nuovo per i film che di
                                recente non hanno trovato nulla
      --forget PERCORSO...    rimuovi dalla cronologia i dati su questi film
      --help                  mostra questo aiuto ed esci
      --version               mostra la versione ed esci

Le opzioni non indicate prendono i valori dalle impostazioni salvate dalla
finestra.
Stato di uscita: 0 ogni film ha un sottotitolo, 1 qualche film non ne ha,
2 errore di utilizzo, 3 un servizio ha rifiutato l&apos;esecuzione, 4 impossibile
leggere la configurazione o caricare il modulo HTTP, 128+N interrotto dal
segnale N.

Senza PERCORSO, i percorsi vengono da radarr_moviefile_path,
sonarr_episodefile_paths o sonarr_episodefile_path; radarr_eventtype=Test o
sonarr_eventtype=Test verifica le impostazioni dei servizi attivati.
Per altre informazioni vedi lorvent-cli(1).
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Usa &apos;lorvent-cli --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 richiede la password dell&apos;account %2, ma non è stata fornita: salvala nel portachiavi (finestra Servizi), imposta la variabile d&apos;ambiente %3 oppure esegui il programma in un terminale per inserirla quando viene richiesta</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>impossibile accedere a &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget richiede il PERCORSO di un film o di una cartella</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>non c&apos;è una posizione per la cronologia (HOME non impostata)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>nessun PERCORSO indicato e nessun percorso di un gestore multimediale nell&apos;ambiente</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>I codici lingua devono essere di 3 caratteri!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 non verrà più interrogato in questa esecuzione: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>impossibile leggere %1: non è un file ini</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>impossibile leggere la cartella di configurazione %1: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>impossibile leggere la cartella di configurazione %1: non è una cartella</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n film: trovati %1, senza sottotitoli %2, saltati %3, non riusciti %4, non interrogati %5</numerusform>
            <numerusform>%n film: trovati %1, senza sottotitoli %2, saltati %3, non riusciti %4, non interrogati %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n film: trovati %1, senza sottotitoli %2, saltati %3, non riusciti %4, non interrogati %5</numerusform>
            <numerusform>%n film: trovati %1, senza sottotitoli %2, saltati %3, non riusciti %4, non interrogati %5</numerusform>
        </translation>
    </message>
</context>
</TS>
