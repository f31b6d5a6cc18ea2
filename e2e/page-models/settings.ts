import type { AppWindow } from '../support/app-window';
import type { Locator } from '../support/locator';
import { appAddress } from './shell';

/** The settings page: preferred quality, the backup's export and import, and the sources' states. */
export class SettingsPage {
  constructor(private readonly app: AppWindow) {}

  /** Opens the page as a fresh document, which reads the stored library at start. */
  async open(): Promise<void> {
    await this.app.navigate(appAddress('/settings'));
    await this.backup().waitFor();
  }

  /** Waits for the page's heading, drawn once the page is. */
  async waitForHeading(): Promise<void> {
    await this.app.getByRole('heading', { level: 1 }).waitFor();
  }

  private backup(): Locator {
    return this.app.getByRole('region', { name: 'Backup data', exact: true });
  }

  async chooseQuality(quality: string): Promise<void> {
    await this.app.getByRole('radio', { name: quality, exact: true }).click();
  }

  async exportBackup(): Promise<void> {
    await this.backup().getByRole('button', { name: 'Ekspor backup', exact: true }).click();
  }

  async importBackup(): Promise<void> {
    await this.backup().getByRole('button', { name: 'Impor backup', exact: true }).click();
  }

  /** Waits for the backup section's message: a status, or an alert for a failure. */
  async waitForMessage(role: 'status' | 'alert', text: string): Promise<void> {
    await this.backup().getByRole(role).waitFor({ text });
  }

  private sources(): Locator {
    return this.app.getByRole('region', { name: 'Status sumber', exact: true });
  }

  /** The state shown for each source, by the source's name. */
  async sourceStates(): Promise<Record<string, string>> {
    await this.sources().scrollIntoView('center');
    const rows = await this.sources()
      .getByRole('listitem')
      .evaluateAll<[string, string][]>(
        'return elements.map((row) => [row.getAttribute("aria-label"), row.querySelector(".settings-source__state").textContent]);',
      );
    return Object.fromEntries(rows);
  }

  /** Waits for the backup section's count of what the library holds. */
  async waitForHolding(text: string): Promise<void> {
    await this.backup().getByText(text).waitFor();
  }
}
