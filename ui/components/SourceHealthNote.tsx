import { RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { useAppUpdate } from '../library/update';
import { HEALTH_SOURCES, failureSourceOf, healthState } from '../source';
import { healthNoteText } from './sourceHealthTexts';
import { useSourceHealth } from '../library';

/** What the check the user asked for found; an offer is also announced by the update banner. */
function checkResult(update: ReturnType<typeof useAppUpdate>): string {
  if (update.isError) return 'Tidak bisa mengecek pembaruan.';
  return update.data ? `Versi ${update.data.version} tersedia.` : 'Sudah versi terbaru.';
}

/** A site that changed its pages needs a new version of the app: offer the update check. */
function UpdateCheck() {
  const update = useAppUpdate();
  const [asked, setAsked] = useState(false);
  return (
    <>
      <button
        type="button"
        className="btn btn-secondary btn-sm"
        disabled={update.isFetching}
        onClick={() => {
          setAsked(true);
          void update.refetch();
        }}
      >
        <RefreshCw size={16} aria-hidden="true" />
        {update.isFetching ? 'Mengecek…' : 'Cek pembaruan'}
      </button>
      {asked && !update.isFetching && <span className="error-box__note">{checkResult(update)}</span>}
    </>
  );
}

/** Under a failed page's own sentence: what is known of the source it came from. */
export function SourceHealthNote({ error }: { error: unknown }) {
  const records = useSourceHealth();
  const source = HEALTH_SOURCES.find(({ key }) => key === failureSourceOf(error));
  const health = source && records[source.key];
  const text = source ? healthNoteText(source.name, health) : null;
  if (text === null) return null;
  return (
    <>
      <p className="error-box__note">{text}</p>
      {health && healthState(health) === 'changed' && <UpdateCheck />}
    </>
  );
}
