import { useLibrary } from '../../library';
import { libraryCounts } from '../../library/backup';
import { donateUrl } from '../../source';
import { AutoplayPanel } from './AutoplayPanel';
import { BackupPanel } from './BackupPanel';
import { DonatePanel } from './DonatePanel';
import { QualityPanel } from './QualityPanel';
import { SourceHealthPanel } from './SourceHealthPanel';
import { UpdatePanel } from './UpdatePanel';
import './settings.css';

export function SettingsPage() {
  const library = useLibrary();
  const donation = donateUrl();
  return (
    <div>
      <h1 className="page-title">Pengaturan</h1>
      <div className="settings-grid">
        <QualityPanel preferredQuality={library.preferredQuality} />
        <AutoplayPanel />
        <BackupPanel counts={libraryCounts(library)} />
        <UpdatePanel />
        {donation !== null && <DonatePanel url={donation} />}
        <SourceHealthPanel />
      </div>
    </div>
  );
}
